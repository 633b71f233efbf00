#include "TestMain.h"
#include "X11Process.h"

#include "app/CustomAppMenu.h"
#include "ui/controls/navigation/CustomMenuItem.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QSvgRenderer>

namespace xtst_ClockDesktopState {

using tempelo_test::click;
using tempelo_test::geometryOf;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::windowsNamed;

// What the desktop keeps about the clock window, on a real X server under
// openbox: its level, its taskbar entry and its workspaces hold through every
// remake of its native window (a level chosen from the menu, a compositor
// starting and stopping), a clock the window manager closed comes back from
// the menu, and the program's windows carry its own icon.
class TestClockDesktopState : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;

    static constexpr qint64 levelAbove = 2147483631;
    static constexpr qint64 levelAmong = 0;
    static constexpr qint64 levelBehind = -20;

    // Where a menu row lies inside the popover (its content sits inside a 1-pixel border).
    static QPoint menuRowCentre(const QString &row)
    {
        CustomAppMenu menu;
        return menu.row(row)->geometry().center() + QPoint(1, 1);
    }

    static bool chooseFromMenu(const QString &row)
    {
        QStringList strip = windowsNamed("Tempelo PRO items");
        if (strip.size() != 1)
            return false;
        const QString popover = tempelo_test::openStripMenu(geometryOf(strip.first()));
        if (popover.isEmpty())
            return false;
        click(geometryOf(popover).topLeft() + menuRowCentre(row));
        return tempelo_test::waitUntil([] { return windowsNamed("statusMenuPopover").isEmpty(); }, 10000);
    }

    static QString clockWindow()
    {
        const QStringList shown = windowsNamed("Tempelo PRO");
        return shown.size() == 1 ? shown.first() : QString();
    }

    static int depthOf(const QString &window)
    {
        const QString out = runTool("xwininfo", {"-id", window});
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Depth:\\s*(\\d+)")).match(out);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    // The clock's window-manager state as xprop gives it, for failure messages;
    // true when it is out of the taskbar, on every workspace and stacked as
    // `stacking` ("ABOVE", "BELOW" or empty for among the others).
    static bool holdsState(const QString &window, const QString &stacking, QString *seen)
    {
        const QString state = runTool("xprop", {"-id", window, "_NET_WM_STATE"});
        const QString desktop = runTool("xprop", {"-id", window, "_NET_WM_DESKTOP"});
        // The program writes these itself before the window maps: they count
        // once the manager, which rewrites them, has taken the window.
        const QString managed = runTool("xprop", {"-id", window, "WM_STATE"});
        *seen = state + QLatin1Char('\n') + desktop + QLatin1Char('\n') + managed;
        const bool above = state.contains("_NET_WM_STATE_ABOVE");
        const bool below = state.contains("_NET_WM_STATE_BELOW");
        return managed.contains("Normal") && state.contains("_NET_WM_STATE_SKIP_TASKBAR") && desktop.endsWith(QLatin1String("= 4294967295"))
               && above == (stacking == QLatin1String("ABOVE")) && below == (stacking == QLatin1String("BELOW"));
    }

    // Waits until the one clock window shown holds the state; its id then.
    static QString waitForState(const QString &stacking, QString *seen, const std::function<bool(const QString &)> &also = {})
    {
        QString window;
        tempelo_test::waitUntil(
            [&] {
                window = clockWindow();
                return !window.isEmpty() && (!also || also(window)) && holdsState(window, stacking, seen);
            },
            30000);
        return holdsState(window, stacking, seen) ? window : QString();
    }

    // The square picture of side `side` in a window's _NET_WM_ICON; null when it has none.
    static QImage iconOf(xcb_window_t window, int side)
    {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return {};
        }
        QImage found;
        const auto cookie = xcb_get_property(c, 0, window, x11Atom(c, "_NET_WM_ICON"), XCB_ATOM_CARDINAL, 0, 1u << 20);
        if (xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr)) {
            const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
            const int count = xcb_get_property_value_length(reply) / 4;
            for (int at = 0; at + 2 <= count && found.isNull();) {
                const int w = int(data[at]), h = int(data[at + 1]);
                if (w <= 0 || h <= 0 || at + 2 + w * h > count)
                    break;
                if (w == side && h == side) {
                    found = QImage(w, h, QImage::Format_ARGB32);
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x)
                            found.setPixel(x, y, data[at + 2 + y * w + x]);
                }
                at += 2 + w * h;
            }
            std::free(reply);
        }
        xcb_disconnect(c);
        return found;
    }

    // The shipped icon drawn at `side` pixels.
    static QImage shippedIcon(int side)
    {
        QSvgRenderer svg(QStringLiteral(TEMPELO_TEST_DATA "/../../resources/linux/com.quenford.TempeloPRO.svg"));
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        svg.render(&p);
        p.end();
        return image.convertToFormat(QImage::Format_ARGB32);
    }

    // The share of pixels whose channels differ by more than a rounding step.
    static double differing(const QImage &a, const QImage &b)
    {
        int off = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (std::abs(qAlpha(p) - qAlpha(q)) > 3 || std::abs(qRed(p) - qRed(q)) > 3
                    || std::abs(qGreen(p) - qGreen(q)) > 3 || std::abs(qBlue(p) - qBlue(q)) > 3)
                    ++off;
            }
        }
        return double(off) / (a.width() * a.height());
    }

    // Asks the window manager to close the window, as its Alt+F4 does.
    static void closeThroughWindowManager(xcb_window_t window)
    {
        // From a pager or the like: no time check.
        tempelo_test::askWindowManager(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2, 0, 0, 0});
    }

    // Starts the window manager's keyboard move of the window, as the Move
    // of its window menu (or Alt+F7 where it binds one) does: direction 10
    // is a move by the keyboard, asked for by the window's own program.
    static void startKeyboardMove(xcb_window_t window)
    {
        tempelo_test::askWindowManager(window, "_NET_WM_MOVERESIZE", {0, 0, 10, 0, 1});
    }

private slots:
    void initTestCase()
    {
        tempelo_test::startWindowManager(m_wm);
        // Seen round the clock in a grab.
        QVERIFY(tempelo_test::paintWallpaper(QColor(42, 111, 151), QStringLiteral("clockdesktopstate")));
    }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void stateHoldsThroughRemakes_data()
    {
        QTest::addColumn<qint64>("level");
        QTest::addColumn<QString>("stacking");
        QTest::addColumn<QString>("menuRow");
        QTest::addColumn<QString>("stackingAfter");
        QTest::newRow("above") << levelAbove << "ABOVE" << "levelBehindRow" << "BELOW";
        QTest::newRow("among") << levelAmong << "" << "levelOnTopRow" << "ABOVE";
        QTest::newRow("behind") << levelBehind << "BELOW" << "levelNormalRow" << "";
    }
    void stateHoldsThroughRemakes()
    {
        QFETCH(qint64, level);
        QFETCH(QString, stacking);
        QFETCH(QString, menuRow);
        QFETCH(QString, stackingAfter);
        // "DockIconIsHidden" false: the taskbar entry is hidden.
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false},
                              {"DockIconIsHidden", false},
                              {"KeepClockFaceOnAllSpaces", true},
                              {"ClockWindowLevelKey", level},
                              {"HoroluxWindowPosition", QJsonArray{400, 200}}}));
        QProcess &program = m_programs.start();
        QString seen;
        QString clock = waitForState(stacking, &seen);
        QVERIFY2(!clock.isEmpty(), qPrintable("at start: " + seen));

        // A compositor starts: the clock is made anew for a translucent visual.
        QProcess compositor;
        compositor.start("xcompmgr", {});
        QVERIFY(compositor.waitForStarted(5000));
        const QString old = clock;
        clock = waitForState(stacking, &seen, [&](const QString &w) { return w != old && depthOf(w) == 32; });
        QVERIFY2(!clock.isEmpty(), qPrintable("with a compositor: " + seen));

        // And stops: made anew again, opaque.
        tempelo_test::stopHelper(compositor);
        const QString composited = clock;
        clock = waitForState(stacking, &seen, [&](const QString &w) { return w != composited && depthOf(w) == 24; });
        QVERIFY2(!clock.isEmpty(), qPrintable("after the compositor: " + seen));

        // Another level from the menu.
        QVERIFY(chooseFromMenu(menuRow));
        clock = waitForState(stackingAfter, &seen);
        QVERIFY2(!clock.isEmpty(), qPrintable("after the level change: " + seen));
        tempelo_test::screenshotOf(QStringLiteral("clockdesktopstate"),
                                   QStringLiteral("level-changed-") + QString::fromLatin1(QTest::currentDataTag()));
        CHECKED(quit(program));
    }

    // The window manager's close hides the clock; the menu's "Center clock"
    // shows it again, centred, with its desktop state.
    void closedClockComesBackFromTheMenu()
    {
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false},
                              {"DockIconIsHidden", false},
                              {"KeepClockFaceOnAllSpaces", true},
                              {"ClockWindowLevelKey", levelBehind},
                              {"HoroluxWindowPosition", QJsonArray{100, 150}}}));
        QProcess &program = m_programs.start();
        QString seen;
        const QString clock = waitForState("BELOW", &seen);
        QVERIFY2(!clock.isEmpty(), qPrintable(seen));
        const QSize size = geometryOf(clock).size();

        // Asked again while the clock still shows.
        int asked = 0;
        const bool closed = tempelo_test::waitUntilAsking(
            [&] { closeThroughWindowManager(xcb_window_t(clock.toULong())); },
            [&] { return clockWindow().isEmpty(); }, 20000, &asked);
        if (!closed)
            tempelo_test::screenshotOf(QStringLiteral("clockdesktopstate"), QStringLiteral("not-closed"));
        QVERIFY2(closed, qPrintable(QStringLiteral("asked %1 times").arg(asked)));
        QCOMPARE(program.state(), QProcess::Running);

        QVERIFY(chooseFromMenu("centerRow"));
        const QString back = waitForState("BELOW", &seen);
        QVERIFY2(!back.isEmpty(), qPrintable("back: " + seen));
        // Centred on the screen, give or take what panels keep of it.
        const QPoint centred((1920 - size.width()) / 2, (1080 - size.height()) / 2);
        QPoint origin;
        QVERIFY2(tempelo_test::waitUntil(
                     [&] { return ((origin = tempelo_test::clientOrigin(back)) - centred).manhattanLength() <= 40; },
                     10000),
                 qPrintable(QStringLiteral("at %1,%2").arg(origin.x()).arg(origin.y())));
        tempelo_test::screenshotOf(QStringLiteral("clockdesktopstate"), QStringLiteral("back"));
        CHECKED(quit(program));
    }

    // The window manager's own keyboard move places the clock as a drag
    // does: the place is stored at once, not only as the program quits.
    void aKeyboardMoveOfTheWindowManagerIsKept()
    {
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false},
                              {"DockIconIsHidden", false},
                              {"HoroluxWindowPosition", QJsonArray{400, 200}}}));
        QProcess &program = m_programs.start();
        QString clock;
        QVERIFY(tempelo_test::waitUntil([&] { return !(clock = clockWindow()).isEmpty(); }, 30000));
        const QPoint before = tempelo_test::clientOrigin(clock);
        QVERIFY(tempelo_test::waitUntilAsking([&] { runTool("xdotool", {"windowactivate", clock}); },
                                              [&] { return tempelo_test::focusedWindow() == clock; }, 10000));

        // The keys go to the manager only once it holds the keyboard. Asked
        // again while it does not, as with its close.
        int asked = 0;
        QVERIFY2(tempelo_test::waitUntilAsking([&] { startKeyboardMove(xcb_window_t(clock.toULong())); },
                                               [] { return !tempelo_test::keyboardFreeForOthers(); }, 20000, &asked),
                 qPrintable(QStringLiteral("asked %1 times").arg(asked)));
        runTool("xdotool", {"key", "Right", "Right", "Right", "Down", "Down", "Return"});
        QVERIFY(tempelo_test::waitUntil(tempelo_test::keyboardFreeForOthers, 10000));
        QPoint after;
        QVERIFY2(tempelo_test::waitUntil(
                     [&] {
                         after = tempelo_test::clientOrigin(clock);
                         return after.x() > before.x() && after.y() > before.y();
                     },
                     10000),
                 qPrintable(QStringLiteral("from %1,%2 to %3,%4")
                                .arg(before.x())
                                .arg(before.y())
                                .arg(after.x())
                                .arg(after.y())));
        // On disk while the program still runs, as a drag's place is: a
        // crash or a killed session keeps it.
        const QJsonArray place{after.x(), after.y()};
        QVERIFY2(tempelo_test::waitUntil(
                     [&] { return tempelo_test::storedDefaults().value("HoroluxWindowPosition").toArray() == place; },
                     10000),
                 qPrintable(QJsonDocument(tempelo_test::storedDefaults()).toJson(QJsonDocument::Compact)));
        CHECKED(quit(program));
    }

    void windowsCarryTheProgramIcon()
    {
        const QImage shipped = shippedIcon(32);
        QVERIFY(shipped.pixelColor(16, 16).alpha() > 0);
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        QProcess &program = m_programs.start();
        QString clock, strip;
        QVERIFY(tempelo_test::waitUntil([&] { return !(clock = clockWindow()).isEmpty(); }, 20000));
        QVERIFY(tempelo_test::waitUntil(
            [&] { return !(strip = windowsNamed("Tempelo PRO items").value(0)).isEmpty(); }, 20000));
        for (const QString &window : {clock, strip}) {
            const QImage icon = iconOf(xcb_window_t(window.toULong()), 32);
            QVERIFY2(!icon.isNull(), qPrintable("no 32-pixel icon on " + window));
            const double off = differing(icon, shipped);
            QVERIFY2(off < 0.02, qPrintable(QStringLiteral("%1 of the icon differs").arg(off)));
        }
        CHECKED(quit(program));
    }
};

TEMPELO_TEST_MAIN(TestClockDesktopState)

} // namespace xtst_ClockDesktopState

#include "xtst_ClockDesktopState.moc"
