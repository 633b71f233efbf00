#include "TestMain.h"

#include "WindowSystemMoves.h"
#include "platform/SystemEvents.h"
#include "ui/windows/WindowManagerMoves.h"

#include <QSignalSpy>
#include <QWidget>
#include <QWindow>

namespace tst_WindowManagerMoves {

// A move the window system reports for the active window is the user's,
// unless the screens changed a moment before or after it: then the window
// manager moved the window to keep it on them, and that place is no one's
// choice.
class TestWindowManagerMoves : public QObject
{
    Q_OBJECT

    // A shown, active window with its watcher.
    struct Watched
    {
        std::unique_ptr<QWidget> window;
        WindowManagerMoves *moves;
    };
    static Watched watched(int settleMs, int lagMs)
    {
        // Frameless, as the clocks are: the window's place is its content's.
        Watched w{std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint), nullptr};
        w.window->resize(200, 150);
        w.window->move(100, 80);
        w.moves = new WindowManagerMoves(w.window.get(), settleMs, lagMs);
        w.window->show();
        w.window->activateWindow();
        return w;
    }

    // Straight through the native window, as the manager moves it; false
    // when the move never came.
    static bool moveByTheWindowSystem(QWidget *window, const QPoint &to)
    {
        tempelo_test::WindowSystemMoves reported(window);
        window->windowHandle()->setPosition(to);
        return QTest::qWaitFor([&] { return reported.count > 0; }, 5000) && window->pos() == to;
    }

private slots:
    void aMoveAfterAScreenChangeIsNotTheUsers_data()
    {
        QTest::addColumn<bool>("screensChanged");
        QTest::addColumn<int>("settleMs");
        QTest::addColumn<bool>("users");
        QTest::newRow("no screen change") << false << WindowManagerMoves::defaultScreenSettleMs << true;
        // A while no stalled machine outlasts.
        QTest::newRow("the screens just changed") << true << 60000 << false;
        // Long after, the user's moves count again.
        QTest::newRow("the screens settled") << true << 50 << true;
    }
    void aMoveAfterAScreenChangeIsNotTheUsers()
    {
        QFETCH(bool, screensChanged);
        QFETCH(int, settleMs);
        QFETCH(bool, users);
        const Watched w = watched(settleMs, WindowManagerMoves::defaultScreenChangeLagMs);
        QSignalSpy moved(w.moves, &WindowManagerMoves::moved);
        QTRY_VERIFY(w.window->isActiveWindow());

        if (screensChanged) {
            SystemEvents::instance().fireScreensChanged();
            QVERIFY(w.moves->screensSettling());
            if (users)
                QTRY_VERIFY_WITH_TIMEOUT(!w.moves->screensSettling(), 5000);
        }
        QVERIFY(moveByTheWindowSystem(w.window.get(), QPoint(160, 120)));
        QCOMPARE(moved.size(), users ? 1 : 0);
        if (users)
            QCOMPARE(moved.first(), (QVariantList{QPoint(160, 120), QPoint(100, 80)}));
    }

    // Moves reported a moment before the screens change are withdrawn at
    // the change, all of them since the last that stood; once the moment
    // has passed they are confirmed, and a change then leaves them be.
    void aMoveJustBeforeAScreenChangeIsWithdrawn_data()
    {
        QTest::addColumn<int>("lagMs");
        QTest::addColumn<bool>("withdrawn");
        QTest::newRow("the screens changed just after") << 60000 << true;
        QTest::newRow("the screens changed long after") << 50 << false;
    }
    void aMoveJustBeforeAScreenChangeIsWithdrawn()
    {
        QFETCH(int, lagMs);
        QFETCH(bool, withdrawn);
        const Watched w = watched(WindowManagerMoves::defaultScreenSettleMs, lagMs);
        QSignalSpy moved(w.moves, &WindowManagerMoves::moved);
        QSignalSpy withdrawals(w.moves, &WindowManagerMoves::withdrawn);
        QSignalSpy confirmations(w.moves, &WindowManagerMoves::confirmed);
        QTRY_VERIFY(w.window->isActiveWindow());

        QVERIFY(moveByTheWindowSystem(w.window.get(), QPoint(160, 120)));
        QVERIFY(moveByTheWindowSystem(w.window.get(), QPoint(190, 130)));
        QCOMPARE(moved.size(), 2);
        if (!withdrawn)
            QTRY_COMPARE_WITH_TIMEOUT(confirmations.size(), 1, 5000);
        SystemEvents::instance().fireScreensChanged();
        QCOMPARE(withdrawals.size(), withdrawn ? 1 : 0);
        QCOMPARE(confirmations.size(), withdrawn ? 0 : 1);
        // One withdrawal for them all.
        SystemEvents::instance().fireScreensChanged();
        QCOMPARE(withdrawals.size(), withdrawn ? 1 : 0);
        QCOMPARE(confirmations.size(), withdrawn ? 0 : 1);
    }
};

TEMPELO_TEST_MAIN(TestWindowManagerMoves)

} // namespace tst_WindowManagerMoves

#include "tst_WindowManagerMoves.moc"
