#include "TestMain.h"
#include "X11Process.h"

#include "platform/SelectionOwnerWatcher.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSignalSpy>

#include <algorithm>

namespace xtst_ApplicationShell {

using tempelo_test::click;
using tempelo_test::geometryOf;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::windowsNamed;
using tempelo_test::X11Window;

// The program on a real X server with a window manager and, where a case
// asks for it, a tray host; driven with xdotool and looked at in the window
// tree and with import.
class TestApplicationShell : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    QProcess m_tray;
    tempelo_test::ProgramRuns m_programs;

    // The tray icons' places on screen (embedded icons are no top-level
    // windows: they are found anywhere in the tree).
    static QList<QRect> trayIcons()
    {
        QList<QRect> places;
        for (const X11Window &w : tempelo_test::windowTree()) {
            const QRect &place = w.geometry;
            if (w.name == "Tempelo_PRO" && w.instance == "Tempelo_PRO" && w.className == "Tempelo_PRO"
                && place.width() > 1 && place.width() <= 32 && place.y() < 40)
                places << place;
        }
        return places;
    }

    static QList<X11Window> shownPopovers()
    {
        static const QRegularExpression popover(QStringLiteral("Popover$"));
        return tempelo_test::visibleWindows(popover);
    }

    // The panel is there for the program once it owns the tray selection,
    // and for the eye once its window shows.
    static bool trayHostShows()
    {
        if (tempelo_test::selectionOwner("_NET_SYSTEM_TRAY_S0") == XCB_NONE)
            return false;
        const QList<X11Window> all = tempelo_test::windowTree();
        return std::any_of(all.begin(), all.end(),
                           [](const X11Window &w) { return w.viewable && w.className.compare("tint2", Qt::CaseInsensitive) == 0; });
    }

    // The panel's window, where the tray icons are drawn; empty when none shows.
    static QString trayPanel()
    {
        for (const X11Window &w : tempelo_test::windowTree()) {
            if (w.viewable && w.className.compare("tint2", Qt::CaseInsensitive) == 0)
                return QString::number(w.id);
        }
        return {};
    }

    // The tray icons once the panel has laid them out and drawn them: the
    // panel moves the icons aside as each new one comes.
    static QList<QRect> settledTrayIcons()
    {
        QList<QRect> icons = trayIcons();
        tempelo_test::waitUntil(
            [&icons] {
                const QList<QRect> again = trayIcons();
                const bool same = again == icons;
                icons = again;
                return same;
            },
            tempelo_test::stretched(5000));
        if (const QString panel = trayPanel(); !panel.isEmpty())
            tempelo_test::settledGrab(panel);
        return icons;
    }

    // The strip's place once it stays there, drawn.
    static QRect settledStrip(const QString &strip)
    {
        tempelo_test::clientOrigin(strip);
        tempelo_test::settledGrab(strip);
        return geometryOf(strip);
    }

    static void screenshot(const QString &name)
    {
        const QString path = QDir::temp().filePath("tempelo-shell-" + name + ".png");
        runTool("import", {"-window", "root", path});
        qInfo().noquote() << "screenshot:" << path;
    }

    void startTray()
    {
        const QString rc = tempelo_test::homeDir() + "/tint2rc";
        QFile f(rc);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("panel_items = S\npanel_size = 100% 30\npanel_position = top right horizontal\n"
                "wm_menu = 0\nstrut_policy = none\npanel_layer = top\nsystray_icon_size = 22\n"
                "systray_padding = 4 2 4\n");
        f.close();
        // The program learns of the tray from the selection's new owner: the
        // test waits for the same event, then for the panel to show, each
        // as long as the load of the moment asks.
        // A panel that never shows on a loaded machine (seen once in a full
        // run, the program not yet started) is given a second start: what is
        // tested is the program's part, not the panel's.
        for (int attempt = 1;; ++attempt) {
            SelectionOwnerWatcher trayOwner("_NET_SYSTEM_TRAY_S");
            QSignalSpy owned(&trayOwner, &SelectionOwnerWatcher::ownedChanged);
            m_tray.setProcessChannelMode(QProcess::MergedChannels);
            m_tray.start("tint2", {"-c", rc});
            QVERIFY(m_tray.waitForStarted(tempelo_test::stretched(5000)));
            const bool ownedNow = trayOwner.isOwned() || owned.wait(tempelo_test::stretched(30000));
            const bool shows = ownedNow && tempelo_test::waitUntil(
                [this] { return trayHostShows() || m_tray.state() != QProcess::Running; },
                tempelo_test::stretched(30000));
            if (shows && m_tray.state() == QProcess::Running)
                return;
            const QByteArray said = m_tray.readAll();
            QVERIFY2(attempt < 2, said.constData());
            qInfo().noquote() << "the panel did not show; it said:" << said;
            tempelo_test::stopHelper(m_tray);
            QVERIFY(tempelo_test::waitUntil(
                [] { return tempelo_test::selectionOwner("_NET_SYSTEM_TRAY_S0") == XCB_NONE; },
                tempelo_test::stretched(10000)));
        }
    }

    // Ends the panel and waits until its tray is gone for the program too.
    void stopTray()
    {
        tempelo_test::stopHelper(m_tray);
        QTRY_COMPARE_WITH_TIMEOUT(tempelo_test::selectionOwner("_NET_SYSTEM_TRAY_S0"), xcb_window_t(XCB_NONE),
                                  tempelo_test::stretched(10000));
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }

    // A failed case must not leave its program, or a tray host, running into
    // the next one.
    void cleanup()
    {
        m_programs.killAll();
        tempelo_test::stopHelper(m_tray);
    }

    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void trayItemsOpenTheirPopovers()
    {
        CHECKED(startTray());
        QVERIFY(seedDefaults({{"PlaceWorldClockOnStatusBar", true}}));
        QProcess &program = m_programs.start();
        QCOMPARE(tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO")).size(), 1);
        // The registered defaults put the alarms item in; the setting adds the world clocks.
        QList<QRect> icons;
        QTRY_COMPARE_WITH_TIMEOUT((icons = trayIcons()).size(), 3, tempelo_test::stretched(10000));
        icons = settledTrayIcons();
        QCOMPARE(icons.size(), 3);
        screenshot("tray");

        QSet<QString> opened;
        for (const QRect &place : icons) {
            click(place.center());
            QList<X11Window> shown;
            QTRY_VERIFY_WITH_TIMEOUT(!(shown = shownPopovers()).isEmpty(), tempelo_test::stretched(5000));
            const QString name = shown.first().name;
            opened.insert(name);
            const QString id = QString::number(shown.first().id);
            tempelo_test::clientOrigin(id);
            const QRect popover = geometryOf(id);
            QVERIFY2(popover.top() > place.bottom(), qPrintable(name));
            if (name == "statusMenuPopover") {
                tempelo_test::settledGrab(id);
                screenshot("menu-popover");
            }
            // A click elsewhere closes it.
            click(QPoint(900, 700));
            QTRY_VERIFY_WITH_TIMEOUT(windowsNamed(name).isEmpty(), tempelo_test::stretched(5000));
        }
        QCOMPARE(opened, (QSet<QString>{"statusMenuPopover", "worldClockPopover", "alarmsPopover"}));
        CHECKED(quit(program));
    }

    void withoutTrayTheStripAppears()
    {
        QVERIFY(seedDefaults());
        QProcess &program = m_programs.start();
        QStringList strip;
        QCOMPARE((strip = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO items"))).size(), 1);
        const QRect place = settledStrip(strip.first());
        screenshot("strip");
        QCOMPARE(place.size(), QSize(2 * 26 + 2 + 4, 30));
        // Wholly on the screen, every button reachable.
        const QStringList screenSize = runTool("xdotool", {"getdisplaygeometry"}).split(' ');
        QCOMPARE(screenSize.size(), 2);
        const QRect screen(0, 0, screenSize[0].toInt(), screenSize[1].toInt());
        QVERIFY2(screen.contains(place), qPrintable(QStringLiteral("strip at %1,%2 %3x%4")
                                                        .arg(place.x()).arg(place.y())
                                                        .arg(place.width()).arg(place.height())));
        // A panel, not a task: no entry in the task bar or the pager.
        const QString state = runTool("xprop", {"-id", strip.first(), "_NET_WM_STATE"});
        QVERIFY2(state.contains("_NET_WM_STATE_SKIP_TASKBAR") && state.contains("_NET_WM_STATE_SKIP_PAGER"),
                 qPrintable(state));
        const QString type = runTool("xprop", {"-id", strip.first(), "_NET_WM_WINDOW_TYPE"});
        QVERIFY2(type.contains("_NET_WM_WINDOW_TYPE_DOCK"), qPrintable(type));
        // The main item is the rightmost button.
        click(QPoint(place.right() - 14, place.center().y()));
        QStringList popover;
        QTRY_COMPARE_WITH_TIMEOUT((popover = windowsNamed("statusMenuPopover")).size(), 1,
                                  tempelo_test::stretched(5000));
        tempelo_test::clientOrigin(popover.first());
        tempelo_test::settledGrab(popover.first());
        screenshot("strip-popover");
        click(QPoint(300, 700));
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed("statusMenuPopover").isEmpty(), tempelo_test::stretched(5000));
        CHECKED(quit(program));
    }

    // The main item opens the menu popover under itself, wherever it lives;
    // `places` are the candidates (tray icons come in no fixed order).
    static bool menuOpensUnder(const QList<QRect> &places)
    {
        for (const QRect &place : places) {
            click(place.center());
            QStringList shown;
            // A busy machine may take seconds to show a popover.
            tempelo_test::waitUntil(
                [&] { return !(shown = windowsNamed("statusMenuPopover")).isEmpty() || !shownPopovers().isEmpty(); },
                tempelo_test::stretched(20000));
            const bool menu = !shown.isEmpty();
            const bool under = menu && geometryOf(shown.first()).top() > place.bottom();
            click(QPoint(300, 700));
            tempelo_test::waitUntil([] { return shownPopovers().isEmpty(); }, tempelo_test::stretched(20000));
            if (menu)
                return under;
        }
        return false;
    }

    // A panel that starts after the program, quits and comes back: the
    // items follow it into the tray and back to the strip each time.
    void itemsFollowTheTray()
    {
        QVERIFY(seedDefaults());
        QProcess &program = m_programs.start();
        QStringList first;
        QCOMPARE((first = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO items"))).size(), 1);
        // The program is through its start, its items drawn in the strip,
        // before the panel comes.
        settledStrip(first.first());
        for (int round = 0; round < 2; ++round) {
            CHECKED(startTray());
            QElapsedTimer moved;
            moved.start();
            // Bounds here and below are for a machine busy with other tests:
            // there the items once took over fifteen seconds to reach the tray.
            // The items come one by one and the panel lays its icons out
            // again as each does, so the two reads of the window tree may
            // catch a step between: the move is done once it stays done.
            int heldFor = 0;
            const bool inTray = tempelo_test::waitUntil(
                [&heldFor] {
                    const bool now = trayIcons().size() == 2 && windowsNamed("Tempelo PRO items").isEmpty();
                    heldFor = now ? heldFor + 1 : 0;
                    return heldFor >= 3;
                },
                tempelo_test::stretched(30000));
            QVERIFY2(inTray, qPrintable(QStringLiteral("round %1: %2 icons in the tray, %3 strips")
                                            .arg(round)
                                            .arg(trayIcons().size())
                                            .arg(windowsNamed("Tempelo PRO items").size())));
            qInfo("round %d: in the tray %lld ms after the panel showed", round, moved.elapsed());
            const QList<QRect> icons = settledTrayIcons();
            screenshot(QStringLiteral("follow-tray-%1").arg(round));
            QVERIFY(menuOpensUnder(icons));

            CHECKED(stopTray());
            QStringList strip;
            QTRY_COMPARE_WITH_TIMEOUT((strip = windowsNamed("Tempelo PRO items")).size(), 1,
                                      tempelo_test::stretched(10000));
            QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 0, tempelo_test::stretched(10000));
            const QRect place = settledStrip(strip.first());
            QVERIFY(menuOpensUnder({QRect(place.right() - 26, place.top(), 26, place.height())}));
        }
        CHECKED(quit(program));
    }
};

TEMPELO_TEST_MAIN(TestApplicationShell)

} // namespace xtst_ApplicationShell

#include "xtst_ApplicationShell.moc"
