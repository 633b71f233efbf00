#include "TestMain.h"

#include "WindowSystemMoves.h"
#include "platform/SystemEvents.h"
#include "ui/windows/WindowManagerMoves.h"

#include <QSignalSpy>
#include <QWidget>
#include <QWindow>

namespace tst_WindowManagerMoves {

// A move the window system reports for the active window is the user's,
// unless the screens changed a moment before: then the window manager moved
// the window to keep it on them, and that place is no one's choice.
class TestWindowManagerMoves : public QObject
{
    Q_OBJECT

private slots:
    void aMoveAfterAScreenChangeIsNotTheUsers_data()
    {
        QTest::addColumn<bool>("screensChanged");
        QTest::addColumn<int>("settleMs");
        QTest::addColumn<bool>("users");
        QTest::newRow("no screen change") << false << WindowManagerMoves::defaultScreenSettleMs << true;
        QTest::newRow("the screens just changed") << true << WindowManagerMoves::defaultScreenSettleMs << false;
        // Long after, the user's moves count again.
        QTest::newRow("the screens settled") << true << 50 << true;
    }
    void aMoveAfterAScreenChangeIsNotTheUsers()
    {
        QFETCH(bool, screensChanged);
        QFETCH(int, settleMs);
        QFETCH(bool, users);
        // Frameless, as the clocks are: the window's place is its content's.
        QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
        window.resize(200, 150);
        window.move(100, 80);
        auto *moves = new WindowManagerMoves(&window, settleMs);
        QSignalSpy moved(moves, &WindowManagerMoves::moved);
        window.show();
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());

        if (screensChanged) {
            SystemEvents::instance().fireScreensChanged();
            QVERIFY(moves->screensSettling());
            if (users)
                QTRY_VERIFY_WITH_TIMEOUT(!moves->screensSettling(), 5000);
        }
        // Straight through the native window, as the manager moves it.
        tempelo_test::WindowSystemMoves reported(&window);
        window.windowHandle()->setPosition(160, 120);
        QTRY_VERIFY(reported.count > 0);
        QCOMPARE(window.pos(), QPoint(160, 120));
        QCOMPARE(moved.size(), users ? 1 : 0);
        if (users)
            QCOMPARE(moved.first(), (QVariantList{QPoint(160, 120), QPoint(100, 80)}));
    }
};

TEMPELO_TEST_MAIN(TestWindowManagerMoves)

} // namespace tst_WindowManagerMoves

#include "tst_WindowManagerMoves.moc"
