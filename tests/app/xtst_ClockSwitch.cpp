#include "TestMain.h"
#include "X11Process.h"
#include "X11Windows.h"

#include "app/MainStoryboard.h"
#include "clocks/face/ClockViewController.h"
#include "core/Globals.h"
#include "platform/UserDefaults.h"
#include "preferences/customize/SketchesTabsController.h"
#include "settings/ClockTypeSettings.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/Storyboard.h"
#include "ui/windows/WindowPlacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <memory>

namespace xtst_ClockSwitch {

using tempelo_test::runTool;

// The clock-type switch of the customise page on openbox, with the program's
// own clock windows: from a clock near the lower-right corner of the screen
// to a taller one, the new window keeps the old one's lower-left corner
// where the screen allows and lies wholly on it; and the preferences window
// the switch came from is active and stacked above the new clock once the
// manager has mapped it, with and without a compositor.
class TestClockSwitch : public QObject
{
    Q_OBJECT

    QProcess m_wm;

    // The window switched to, made the tallest: Fantasy Seconds at 60 %.
    static constexpr double tallestSize = 60;

    static xcb_window_t idOf(QWidget *window) { return xcb_window_t(window->winId()); }

    static QString hexOf(QWidget *window) { return QString::number(window->winId()); }

    // The manager has taken the window in: it is in its stacking list.
    static bool managed(xcb_window_t window)
    {
        const std::vector<xcb_window_t> stacking = tempelo_test::rootWindowList("_NET_CLIENT_LIST_STACKING");
        return std::find(stacking.begin(), stacking.end(), window) != stacking.end();
    }

    // `front` is active and stacked above `behind`; `seen` says how things stand.
    static bool inFront(xcb_window_t front, xcb_window_t behind, QString *seen)
    {
        const std::vector<xcb_window_t> stacking = tempelo_test::rootWindowList("_NET_CLIENT_LIST_STACKING");
        const auto f = std::find(stacking.begin(), stacking.end(), front);
        const auto b = std::find(stacking.begin(), stacking.end(), behind);
        const xcb_window_t active = tempelo_test::rootWindowProperty("_NET_ACTIVE_WINDOW");
        *seen = QStringLiteral("active 0x%1, preferences 0x%2 at %3, clock 0x%4 at %5")
                    .arg(active, 0, 16)
                    .arg(front, 0, 16)
                    .arg(f - stacking.begin())
                    .arg(behind, 0, 16)
                    .arg(b - stacking.begin());
        return active == front && f != stacking.end() && b != stacking.end() && f > b;
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        tempelo_test::startWindowManager(m_wm);
        QVERIFY(tempelo_test::windowManagerSettled());
        MainStoryboard::registerScenes();
        SketchesTabsController::setLandedTest([](ClockType) { return true; });
    }

    void cleanup()
    {
        delete currentClockWindowController().data();
        setCurrentClockWindow(nullptr);
        delete preferencesWindowController().data();
        preferencesWindowController() = nullptr;
    }

    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void switchKeepsTheLowerLeftCornerAndThePreferencesInFront_data()
    {
        QTest::addColumn<ClockType>("from");
        QTest::addColumn<bool>("compositor");
        for (const ClockTypeRow &row : clockTypeTable())
            QTest::addRow("from %s", row.name.data()) << row.type << false;
        QTest::newRow("from analog, xcompmgr") << ClockType::Analog << true;
        QTest::newRow("from digital, xcompmgr") << ClockType::Digital << true;
    }
    void switchKeepsTheLowerLeftCornerAndThePreferencesInFront()
    {
        QFETCH(ClockType, from);
        QFETCH(bool, compositor);
        QProcess manager;
        if (compositor) {
            manager.start("xcompmgr", {});
            QVERIFY(manager.waitForStarted(5000));
            QTRY_VERIFY_WITH_TIMEOUT(tempelo_test::selectionOwner("_NET_WM_CM_S0") != XCB_NONE, 15000);
        }
        const auto stopCompositor = qScopeGuard([&] {
            if (compositor)
                tempelo_test::stopHelper(manager);
        });
        // Every type small, the one switched to tall.
        for (const ClockTypeRow &row : clockTypeTable()) {
            LiveSettings &live = ClockTypeSettings::live(row.type);
            live.loadFromDefaults();
            live.setNumber(live.indexOfKey(QStringLiteral("clockSize")),
                           row.type == ClockType::FantasySeconds ? tallestSize : 30.0);
            live.saveToDefaults();
        }
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

        // The old clock near the lower-right corner of the screen.
        QWidget *old = Storyboard::instantiate(clockTypeRow(from).windowIdentifier);
        QVERIFY(old);
        setCurrentClockWindow(old);
        currentClockType = clockTypeIndex(from);
        const QPoint oldOrigin = area.bottomRight() + QPoint(1, 1) - QPoint(old->width(), old->height())
                                 - QPoint(10, 10);
        old->move(oldOrigin);
        old->show();
        QTRY_VERIFY_WITH_TIMEOUT(managed(idOf(old)), tempelo_test::stretched(15000));
        QCOMPARE(tempelo_test::clientOrigin(hexOf(old)), oldOrigin);
        const QSize oldSize = old->size();
        const QPoint lowerLeft = oldOrigin + QPoint(0, oldSize.height());

        // The preferences window in front with the keyboard, as when its
        // arrow is clicked.
        auto *preferences = new QWidget(nullptr, Qt::Window);
        preferences->setWindowTitle(QStringLiteral("Tempelo PRO Preferences"));
        preferences->resize(500, 400);
        preferences->move(40, 60);
        preferencesWindowController() = preferences;
        preferences->show();
        preferences->activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(tempelo_test::rootWindowProperty("_NET_ACTIVE_WINDOW"), idOf(preferences),
                                  tempelo_test::stretched(15000));

        SketchesTabsController tabs;
        tabs.changeClockWindowsOnScreenWithSender(
            QString(clockTypeRow(ClockType::FantasySeconds).sketchIdentifier));

        QPointer<QWidget> clock = currentClockWindowController().data();
        QVERIFY(clock && clock != old);
        const int side = ClockViewController::sizeFor(ClockType::FantasySeconds, tallestSize,
                                                       {QGuiApplication::primaryScreen()->geometry().height()})
                             .width();
        QCOMPARE(clock->size(), QSize(side, side));
        QTRY_VERIFY_WITH_TIMEOUT(managed(idOf(clock)), tempelo_test::stretched(15000));
        // The lower edge stays; the window is pulled in from the right edge
        // only as far as it must.
        const QRect placed(tempelo_test::clientOrigin(hexOf(clock)), clock->size());
        const QRect expected(QPoint(std::min(lowerLeft.x(), area.right() + 1 - side), lowerLeft.y() - side),
                             QSize(side, side));
        qInfo().noquote() << QStringLiteral("%1 %2x%3 at %4,%5 to fantasy-seconds %6x%6 at %7,%8 (available %9,%10 %11x%12)")
                                 .arg(QString::fromLatin1(clockTypeRow(from).name.data()))
                                 .arg(oldSize.width())
                                 .arg(oldSize.height())
                                 .arg(oldOrigin.x())
                                 .arg(oldOrigin.y())
                                 .arg(side)
                                 .arg(placed.x())
                                 .arg(placed.y())
                                 .arg(area.x())
                                 .arg(area.y())
                                 .arg(area.width())
                                 .arg(area.height());
        QCOMPARE(placed, expected);
        QVERIFY(area.contains(placed));

        // Once the manager has the new clock, the preferences are in front,
        // and stay so.
        QString seen;
        const bool front = tempelo_test::waitUntil(
            [&] { return inFront(idOf(preferences), idOf(clock), &seen); }, tempelo_test::stretched(10000));
        QVERIFY2(front, qPrintable(seen));
        QTest::qWait(1000);
        QVERIFY2(inFront(idOf(preferences), idOf(clock), &seen), qPrintable(seen));
    }
};

TEMPELO_TEST_MAIN(TestClockSwitch)

} // namespace xtst_ClockSwitch

#include "xtst_ClockSwitch.moc"
