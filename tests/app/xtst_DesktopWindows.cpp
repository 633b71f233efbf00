#include "TestMain.h"
#include "PreferencesSteps.h"
#include "X11Process.h"

#include "worldclock/ClockInfo.h"
#include "worldclock/DesktopWorldClockMoreInfoButton.h"
#include "worldclock/DesktopWorldClockInfo.h"

#include <QImage>
#include <QJsonArray>

#include <xcb/shape.h>

#include <csignal>

namespace xtst_DesktopWindows {

using tempelo_test::geometryOf;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::windowsNamed;

// The program's windows on an X desktop with openbox: without a compositor
// the round clock and a pinned world clock are cut to their faces, so the
// wallpaper shows around them, not black; with one they are translucent
// again, and only the face's outline takes the pointer: a round face's
// corners are the desktop's. A pinned world clock lists in no taskbar or
// pager. A minimised preferences window comes back from the menu.
class TestDesktopWindows : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;
    static inline const QColor wallpaper{42, 111, 151};

    static QImage screen(const QString &name)
    {
        return QImage(tempelo_test::screenshotOf(QStringLiteral("desktopwindows"), name));
    }

    static bool isWallpaper(const QColor &c, const QColor &desktop = wallpaper)
    {
        return tempelo_test::showsColour(c.rgb(), desktop);
    }

    // The desktop in the corners of `place` and in its middle, as a text for
    // failure messages; true when the corners show the desktop (the
    // wallpaper, or what a compositor paints for it, seen far from any
    // window) and the middle does not.
    static bool cutToTheFace(const QImage &shot, const QRect &place, QString *seen)
    {
        const QColor desktop = shot.pixelColor(5, shot.height() - 5);
        const QList<QPoint> corners{place.topLeft() + QPoint(3, 3), place.topRight() + QPoint(-3, 3),
                                    place.bottomLeft() + QPoint(3, -3), place.bottomRight() + QPoint(-3, -3)};
        bool clear = true;
        *seen = QStringLiteral("desktop ") + desktop.name() + QStringLiteral(", corners ");
        for (const QPoint &p : corners) {
            const QColor c = shot.pixelColor(p);
            *seen += c.name() + QLatin1Char(' ');
            clear = clear && isWallpaper(c, desktop);
        }
        const QColor middle = shot.pixelColor(place.center());
        *seen += QStringLiteral("middle ") + middle.name();
        return clear && !isWallpaper(middle, desktop);
    }

    static int depthOf(const QString &window)
    {
        // xwininfo without a window waits for a click on one.
        if (window.isEmpty())
            return -1;
        const QString out = runTool("xwininfo", {"-id", window});
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Depth:\\s*(\\d+)")).match(out);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    // The window of the root's children the pointer is over, as the X
    // server picks it; none over the root itself.
    static xcb_window_t childUnderPointer()
    {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
        const xcb_window_t child = reply ? reply->child : xcb_window_t(XCB_NONE);
        free(reply);
        xcb_disconnect(c);
        return child;
    }

    // A right click at `at` opens the desktop's own menu (openbox's, a new
    // window at the pointer that is no window of the program's), which
    // Escape closes again; false when none opened or it stayed.
    static bool rightClickOpensDesktopMenu(const QPoint &at)
    {
        QSet<xcb_window_t> before;
        for (const tempelo_test::X11Window &w : tempelo_test::windowTree())
            before.insert(w.id);
        const auto menu = [&] {
            for (const tempelo_test::X11Window &w : tempelo_test::windowTree()) {
                if (w.viewable && !before.contains(w.id) && w.geometry.contains(at + QPoint(4, 4))
                    && w.name != QLatin1String("statusMenuPopover"))
                    return w.id;
            }
            return xcb_window_t(XCB_NONE);
        };
        runTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "3"});
        if (!tempelo_test::waitUntil([&] { return menu() != XCB_NONE; }, tempelo_test::stretched(8000))) {
            screen(QStringLiteral("no-desktop-menu"));
            return false;
        }
        runTool("xdotool", {"key", "Escape"});
        return tempelo_test::waitUntil([&] { return menu() == XCB_NONE; }, tempelo_test::stretched(8000));
    }

    // Whether the clock has a window of `depth` bits, shown or not, whose
    // shape of `kind` is cut to the face (more than the one rectangle of a
    // whole window): the program has shaped the window it made.
    static bool clockShapedAs(int depth, xcb_shape_kind_t kind)
    {
        bool found = false;
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        for (const tempelo_test::X11Window &w : tempelo_test::windowTree()) {
            if (found || w.name != QLatin1String("Tempelo PRO"))
                continue;
            xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, w.id), nullptr);
            xcb_shape_get_rectangles_reply_t *shape =
                xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, w.id, kind), nullptr);
            found = geometry && geometry->depth == depth && shape
                    && xcb_shape_get_rectangles_rectangles_length(shape) > 1;
            std::free(geometry);
            std::free(shape);
        }
        xcb_disconnect(c);
        return found;
    }

    static QString onlyWindowNamed(const QString &name)
    {
        const QStringList shown = windowsNamed(name);
        return shown.size() == 1 ? shown.first() : QString();
    }

private slots:
    void initTestCase()
    {
        tempelo_test::startWindowManager(m_wm);
        QVERIFY2(tempelo_test::paintWallpaper(wallpaper, QStringLiteral("desktopwindows")), "no wallpaper");
    }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void clocksAreCutToTheirFacesWithoutACompositor()
    {
        const ClockInfo tokyo("Tokyo", "Tokyo", "Asia/Tokyo", 0, 1850147, 139.69171, 35.6895);
        const QJsonValue pinned = QJsonValue::fromVariant(
            DesktopWorldClockInfo::archive({DesktopWorldClockInfo(tokyo, QPointF(1300, 500))}));
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false},
                              {"HoroluxWindowPosition", QJsonArray{400, 200}},
                              {DesktopWorldClockInfo::desktopKey(), pinned}}));
        m_programs.start();
        QString clock, worldClock;
        QTRY_VERIFY_WITH_TIMEOUT(!(clock = onlyWindowNamed("Tempelo PRO")).isEmpty(), tempelo_test::stretched(15000));
        QTRY_VERIFY_WITH_TIMEOUT(!(worldClock = onlyWindowNamed("Tokyo")).isEmpty(), tempelo_test::stretched(15000));

        // No taskbar or pager entry for a clock pinned on the desktop.
        const QString state = runTool("xprop", {"-id", worldClock, "_NET_WM_STATE"});
        QVERIFY2(state.contains("_NET_WM_STATE_SKIP_TASKBAR") && state.contains("_NET_WM_STATE_SKIP_PAGER"),
                 qPrintable(state));

        // No compositor: both are cut to their round faces.
        QString seen;
        const auto cut = [&](const QString &window, const QString &name) {
            const QRect place(tempelo_test::clientOrigin(window), geometryOf(window).size());
            return tempelo_test::waitUntil([&] { return cutToTheFace(screen(name), place, &seen); }, tempelo_test::stretched(8000));
        };
        QVERIFY2(cut(clock, "clock-opaque"), qPrintable(seen));
        QVERIFY2(cut(worldClock, "world-clock-opaque"), qPrintable(seen));
        // The world clock's close badge, shown under the pointer, joins the
        // shape while it shows.
        const QRect worldPlace(tempelo_test::clientOrigin(worldClock), geometryOf(worldClock).size());
        // On the white disc, clear of its cross.
        const QPoint badge = worldPlace.topLeft() + DesktopWorldClockMoreInfoButton::badgeFrame().center() + QPoint(0, -5);
        QVERIFY(isWallpaper(screen(QStringLiteral("world-clock-no-badge")).pixelColor(badge)));
        runTool("xdotool", {"mousemove", QString::number(worldPlace.center().x()),
                            QString::number(worldPlace.center().y())});
        QVERIFY2(tempelo_test::waitUntil(
                     [&] { return screen(QStringLiteral("world-clock-badge")).pixelColor(badge).lightness() > 200; },
                     8000),
                 "no badge");
        runTool("xdotool", {"mousemove", "20", "1060"});

        // A compositor starts: the clock is made translucent, whole again.
        QProcess compositor;
        compositor.start("xcompmgr", {});
        QVERIFY(compositor.waitForStarted(5000));
        QVERIFY(tempelo_test::waitUntil(
            [&] { return depthOf(clock = onlyWindowNamed("Tempelo PRO")) == 32; }, tempelo_test::stretched(20000)));
        QVERIFY2(cut(clock, "clock-translucent"), qPrintable(seen));

        // And stops: cut again.
        tempelo_test::stopHelper(compositor);
        QVERIFY(tempelo_test::waitUntil([&] { return depthOf(clock = onlyWindowNamed("Tempelo PRO")) == 24; },
                                        tempelo_test::stretched(20000)));
        QVERIFY2(cut(clock, "clock-opaque-again"), qPrintable(seen));
    }

    // Under a compositor the window is whole and translucent, yet a round
    // face's square corners leave the pointer to the desktop beneath, and a
    // press on the face still drags it.
    void aRoundFacesCornersAreTheDesktopsUnderACompositor()
    {
        QProcess compositor;
        compositor.start("xcompmgr", {});
        QVERIFY(compositor.waitForStarted(5000));
        const auto stopCompositor = qScopeGuard([&] { tempelo_test::stopHelper(compositor); });
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false},
                              {"HoroluxWindowPosition", QJsonArray{400, 200}}}));
        QProcess &program = m_programs.start();
        QString clock;
        QVERIFY(tempelo_test::waitUntil([&] { return depthOf(clock = onlyWindowNamed("Tempelo PRO")) == 32; },
                                        tempelo_test::stretched(20000)));
        QRect place(tempelo_test::clientOrigin(clock), geometryOf(clock).size());

        // A press inside the outline drags the clock by the drag.
        const QPoint from = place.center() + QPoint(0, place.height() / 4);
        const QPoint by(60, 40);
        runTool("xdotool", {"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1"});
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = from + by * step / 4;
            runTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y())});
        }
        runTool("xdotool", {"mouseup", "1"});
        const bool moved = tempelo_test::waitUntil(
            [&] { return tempelo_test::clientOrigin(clock) == place.topLeft() + by; }, tempelo_test::stretched(8000));
        if (!moved)
            screen(QStringLiteral("compositor-drag"));
        QVERIFY2(moved, qPrintable(QStringLiteral("at %1,%2 from %3,%4")
                                       .arg(tempelo_test::clientOrigin(clock).x())
                                       .arg(tempelo_test::clientOrigin(clock).y())
                                       .arg(place.x())
                                       .arg(place.y())));
        place.translate(by);

        // 6 pixels inside the window's top left corner: the root's.
        const QPoint corner = place.topLeft() + QPoint(6, 6);
        runTool("xdotool", {"mousemove", QString::number(corner.x()), QString::number(corner.y())});
        QVERIFY(tempelo_test::waitUntil([&] { return childUnderPointer() == XCB_NONE; }, tempelo_test::stretched(8000)));
        // The centre is the clock's.
        runTool("xdotool", {"mousemove", QString::number(place.center().x()), QString::number(place.center().y())});
        QVERIFY(tempelo_test::waitUntil([&] { return childUnderPointer() != XCB_NONE; }, tempelo_test::stretched(8000)));

        // A right click in the corner opens no menu of the program's: the
        // desktop's opens, and Escape closes it.
        runTool("xdotool", {"mousemove", QString::number(corner.x()), QString::number(corner.y()), "click", "3"});
        QVERIFY(!tempelo_test::waitUntil([] { return !windowsNamed("statusMenuPopover").isEmpty(); }, 2000));
        runTool("xdotool", {"key", "Escape"});

        CHECKED(tempelo_test::quit(program));
    }

    // A compositor that starts while the clock runs (as at a login, where
    // the clock often starts first), stops and starts again leaves the
    // face's outline the only part that takes the pointer each time: 6
    // pixels inside a corner the pointer is over the desktop, and a right
    // click there opens the desktop's menu. Each time the window is made
    // anew, and a window manager busy elsewhere (at a login, or with other
    // programs on the desktop) comes to it only after the program has
    // shaped it: openbox's frame kept taking the pointer in the corners
    // under the compositor.
    void aCompositorStartedLaterLeavesTheCornersToTheDesktop()
    {
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false},
                              {"HoroluxWindowPosition", QJsonArray{400, 200}}}));
        QProcess &program = m_programs.start();
        QString clock;
        QVERIFY(tempelo_test::waitUntil([&] { return depthOf(clock = onlyWindowNamed("Tempelo PRO")) == 24; },
                                        tempelo_test::stretched(20000)));
        QProcess compositor;
        const auto stopCompositor = qScopeGuard([&] { tempelo_test::stopHelper(compositor); });
        const auto wm = pid_t(m_wm.processId());
        const auto cornerIsTheDesktops = [&](const QString &when, int depth) {
            QVERIFY(tempelo_test::waitUntil([&] { return depthOf(clock = onlyWindowNamed("Tempelo PRO")) == depth; },
                                            tempelo_test::stretched(20000)));
            const QRect place(tempelo_test::clientOrigin(clock), geometryOf(clock).size());
            const QPoint corner = place.topLeft() + QPoint(6, 6);
            runTool("xdotool", {"mousemove", QString::number(corner.x()), QString::number(corner.y())});
            const bool overRoot = tempelo_test::waitUntil([&] { return childUnderPointer() == XCB_NONE; },
                                                          tempelo_test::stretched(8000));
            if (!overRoot)
                screen(when);
            QVERIFY2(overRoot, qPrintable(QStringLiteral("%1: the pointer 6 pixels inside the corner is over "
                                                         "window 0x%2, not the root")
                                              .arg(when)
                                              .arg(childUnderPointer(), 0, 16)));
            QVERIFY2(rightClickOpensDesktopMenu(corner), qPrintable(when));
            QVERIFY(windowsNamed("statusMenuPopover").isEmpty());
        };
        for (int start = 1; start <= 3; ++start) {
            ::kill(wm, SIGSTOP);
            compositor.start("xcompmgr", {});
            const bool shaped = compositor.waitForStarted(5000)
                                && tempelo_test::waitUntil([] { return clockShapedAs(32, XCB_SHAPE_SK_INPUT); },
                                                           tempelo_test::stretched(20000));
            ::kill(wm, SIGCONT);
            QVERIFY(shaped);
            CHECKED(cornerIsTheDesktops(QStringLiteral("compositor-start-%1").arg(start), 32));

            ::kill(wm, SIGSTOP);
            tempelo_test::stopHelper(compositor);
            const bool cut = tempelo_test::waitUntil([] { return clockShapedAs(24, XCB_SHAPE_SK_BOUNDING); },
                                                     tempelo_test::stretched(20000));
            ::kill(wm, SIGCONT);
            QVERIFY(cut);
            CHECKED(cornerIsTheDesktops(QStringLiteral("compositor-stop-%1").arg(start), 24));
        }
        CHECKED(tempelo_test::quit(program));
    }

    // A clock that stands still over a bare desktop, its background off,
    // shows a new colour of the root beneath its face once the setter marks
    // the change in _XSETROOT_ID (as xloadimage and xli do): it showed the
    // old one until it was moved.
    void aNewRootBackgroundShowsBeneathAStandingFace()
    {
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false},
                              {"HoroluxWindowPosition", QJsonArray{400, 200}},
                              {"TPAnalogPreferences", QJsonObject{{"backgroundIsEnabled", false}}}}));
        QProcess &program = m_programs.start();
        QString clock;
        QVERIFY(tempelo_test::waitUntil([&] { return depthOf(clock = onlyWindowNamed("Tempelo PRO")) == 24; },
                                        tempelo_test::stretched(20000)));
        const QRect place(tempelo_test::clientOrigin(clock), geometryOf(clock).size());
        // The pixels well inside the face that show the desktop beneath.
        QList<QPoint> bare;
        QVERIFY(tempelo_test::waitUntil(
            [&] {
                const QImage shot = screen(QStringLiteral("root-before"));
                bare.clear();
                const double r = place.width() * 0.4;
                for (int y = place.top(); y <= place.bottom(); y += 3)
                    for (int x = place.left(); x <= place.right(); x += 3) {
                        const QPointF d = QPointF(x, y) - QRectF(place).center();
                        if (d.x() * d.x() + d.y() * d.y() < r * r && isWallpaper(shot.pixelColor(x, y)))
                            bare << QPoint(x, y);
                    }
                return bare.size() >= 100;
            },
            tempelo_test::stretched(8000)));

        const QColor next(200, 70, 40);
        QVERIFY(tempelo_test::paintWallpaper(next, QStringLiteral("desktopwindows")));
        const auto restore = qScopeGuard([] { tempelo_test::paintWallpaper(wallpaper, QStringLiteral("desktopwindows")); });
        {
            xcb_connection_t *c = xcb_connect(nullptr, nullptr);
            const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
            const xcb_pixmap_t marker = xcb_generate_id(c);
            xcb_create_pixmap(c, root->root_depth, marker, root->root, 1, 1);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, root->root,
                                x11Atom(c, "_XSETROOT_ID"), XCB_ATOM_PIXMAP, 32, 1, &marker);
            free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
            xcb_disconnect(c);
        }
        qsizetype followed = 0;
        const bool shown = tempelo_test::waitUntil(
            [&] {
                const QImage shot = screen(QStringLiteral("root-after"));
                followed = std::count_if(bare.begin(), bare.end(),
                                         [&](const QPoint &p) { return isWallpaper(shot.pixelColor(p), next); });
                return followed * 10 >= bare.size() * 9;
            },
            tempelo_test::stretched(8000));
        QVERIFY2(shown, qPrintable(QStringLiteral("%1 of %2 pixels beneath the face show the new colour")
                                       .arg(followed)
                                       .arg(bare.size())));
        CHECKED(tempelo_test::quit(program));
    }

    // The menu's "Preferences…" brings a minimised preferences window back.
    void minimisedPreferencesComeBack()
    {
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        m_programs.start();
        QStringList strip;
        QTRY_COMPARE_WITH_TIMEOUT((strip = windowsNamed("Tempelo PRO items")).size(), 1, tempelo_test::stretched(15000));
        const QString preferences = tempelo_test::openPreferences(strip.first());
        QVERIFY(!preferences.isEmpty());
        runTool("xdotool", {"windowminimize", "--sync", preferences});
        QTRY_VERIFY_WITH_TIMEOUT(!runTool("xwininfo", {"-id", preferences}).contains("IsViewable"), 5000);
        QVERIFY(!tempelo_test::openPreferences(strip.first()).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(runTool("xwininfo", {"-id", preferences}).contains("IsViewable"), 5000);
        tempelo_test::screenshotOf(QStringLiteral("desktopwindows"), QStringLiteral("preferences-back"));
    }
};

TEMPELO_TEST_MAIN(TestDesktopWindows)

} // namespace xtst_DesktopWindows

#include "xtst_DesktopWindows.moc"
