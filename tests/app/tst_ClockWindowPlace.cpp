#include "TestMain.h"

#include "FakeStatusItemHost.h"
#include "WindowSystemMoves.h"
#include "app/AppDelegate.h"
#include "clocks/face/ClockWindow.h"
#include "core/Globals.h"
#include "platform/SystemEvents.h"
#include "platform/UserDefaults.h"
#include "ui/windows/WindowPlacement.h"
#include "ui/windows/AppWindows.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

namespace tst_ClockWindowPlace {


// The analog clock window of a launched program, restored to its stored
// place: resizing it keeps its centre, and the place stored afterwards is the
// one it then stands at.
class TestClockWindowPlace : public QObject
{
    Q_OBJECT

    AppDelegate *m_delegate = nullptr;

    // When the screens change about a move of the window manager.
    enum ScreensChange { noScreenChange, screensChangeBefore, screensChangeAfter };

    static UserDefaults &defaults() { return UserDefaults::standard(); }

    static QPointF centreOf(const QWidget *window) { return QRectF(window->geometry()).center(); }

    // Ctrl + wheel, one notch: the clock's own resize gesture.
    static void ctrlWheel(QWidget *window, int angle)
    {
        const QPointF at(window->width() / 2.0, window->height() / 2.0);
        QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &wheel);
    }

    static void mouse(QWidget *window, QEvent::Type type, const QPoint &global)
    {
        const QPointF local = window->mapFromGlobal(QPointF(global));
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, QPointF(global), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }

    // The clock window stood at `from`, stored there as a drag's end stores
    // it; null when the launch showed none.
    static QWidget *clockStoredAt(const QPoint &from)
    {
        QWidget *window = currentClockWindowController();
        if (!window || !window->isVisible())
            return nullptr;
        window->move(from);
        saveClockWindowOrigin();
        return window;
    }

    // The place the settings file holds, as a later start would read it.
    static QVariantList placeOnDisk()
    {
        return UserDefaults(defaults().filePath()).arrayForKey("HoroluxWindowPosition");
    }

private slots:
    void initTestCase()
    {
        defaults().setString("LastAppVersion", "2.4");
        defaults().setObject("HoroluxWindowPosition", QVariantList{300.0, 200.0});
        m_delegate = new AppDelegate(this);
        m_delegate->setStatusItemHost(std::make_unique<FakeStatusItemHost>());
        m_delegate->applicationDidFinishLaunching();
    }

    void launchRestoresTheStoredPlace()
    {
        QWidget *window = currentClockWindowController();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->pos(), QPoint(300, 200));
    }

    // Each step of a drag keeps the place it reached, and the file has it
    // soon after, while the button is still held: a quit or a crash in the
    // middle of the drag keeps the last place.
    void dragKeepsEveryStep()
    {
        QWidget *window = currentClockWindowController();
        QVERIFY(window && window->isVisible());
        window->move(200, 150);
        const QPoint grab = window->mapToGlobal(QPoint(window->width() / 2, window->height() / 2));
        mouse(window, QEvent::MouseButtonPress, grab);
        for (const QPoint &step : {QPoint(10, 4), QPoint(25, 12), QPoint(40, 30)}) {
            mouse(window, QEvent::MouseMove, grab + step);
            QCOMPARE(window->pos(), QPoint(200, 150) + step);
            QCOMPARE(defaults().arrayForKey("HoroluxWindowPosition"),
                     (QVariantList{double(window->x()), double(window->y())}));
        }
        QTRY_COMPARE_WITH_TIMEOUT(placeOnDisk(), (QVariantList{240.0, 180.0}), 2000);
        mouse(window, QEvent::MouseButtonRelease, grab + QPoint(40, 30));
        QCOMPARE(placeOnDisk(), (QVariantList{240.0, 180.0}));
    }

    // With the keyboard on the clock, an arrow moves it as a drag does (a
    // larger step with Shift) and the place it reached is on disk once the key
    // is let go; an anchored clock moves no more by keys than by a drag.
    void arrowsMoveTheClock_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("anchored");
        QTest::addColumn<QPoint>("by");
        QTest::newRow("left") << int(Qt::Key_Left) << int(Qt::NoModifier) << false << QPoint(-10, 0);
        QTest::newRow("shift down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << false << QPoint(0, 100);
        QTest::newRow("ctrl right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << false << QPoint();
        QTest::newRow("anchored") << int(Qt::Key_Up) << int(Qt::NoModifier) << true << QPoint();
    }
    void arrowsMoveTheClock()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, anchored);
        QFETCH(QPoint, by);
        const QPoint from(150, 120);
        QWidget *window = clockStoredAt(from);
        QVERIFY(window);
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(window->geometry().translated(0, 100)));
        clockIsAnchored = anchored;
        const auto unanchor = qScopeGuard([] { clockIsAnchored = false; });
        QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window->pos(), from + by);
        QTRY_COMPARE_WITH_TIMEOUT(placeOnDisk(), (QVariantList{double(from.x() + by.x()), double(from.y() + by.y())}),
                                  2000);
    }

    // A move the window system reports and the program never made (the
    // window manager's keyboard move, an Alt + drag) is kept as a drag's
    // end is while the clock is the active window; an anchored clock goes
    // back. A move while another window is active is left out of the stored
    // place, and so is one the screens caused, whatever window is active: the
    // manager kept the clock on a screen that shrank, just after the program
    // heard of the change or a moment before. The screens' rows come last,
    // the one that needs a move taken first: after a change the clock takes
    // no move as the user's for a while.
    void aMoveThroughTheWindowManagerIsKept_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("anchored");
        QTest::addColumn<int>("screensChange");
        QTest::addColumn<bool>("kept");
        QTest::newRow("active") << true << false << int(noScreenChange) << true;
        QTest::newRow("anchored") << true << true << int(noScreenChange) << false;
        QTest::newRow("another window active") << false << false << int(noScreenChange) << false;
        QTest::newRow("the screens changed just after") << true << false << int(screensChangeAfter) << false;
        QTest::newRow("the screens changed just before") << true << false << int(screensChangeBefore) << false;
    }
    void aMoveThroughTheWindowManagerIsKept()
    {
        QFETCH(bool, active);
        QFETCH(bool, anchored);
        QFETCH(int, screensChange);
        QFETCH(bool, kept);
        const QPoint from(160, 140);
        QWidget *window = clockStoredAt(from);
        QVERIFY(window);
        QTRY_COMPARE_WITH_TIMEOUT(placeOnDisk(), (QVariantList{160.0, 140.0}), 2000);
        QWidget other;
        if (active) {
            window->activateWindow();
            QTRY_VERIFY(window->isActiveWindow());
        } else {
            other.show();
            other.activateWindow();
            QTRY_VERIFY(other.isActiveWindow());
        }
        clockIsAnchored = anchored;
        const auto unanchor = qScopeGuard([] { clockIsAnchored = false; });

        if (screensChange == screensChangeBefore)
            Q_EMIT SystemEvents::instance().screensChanging();

        // Straight through the native window, as the manager moves it.
        tempelo_test::WindowSystemMoves reported(window);
        const QPoint to = from + QPoint(37, 21);
        window->windowHandle()->setPosition(to);
        QTRY_VERIFY(reported.count > 0);
        if (screensChange == screensChangeAfter)
            Q_EMIT SystemEvents::instance().screensChanging();

        if (kept) {
            QCOMPARE(window->pos(), to);
            QTRY_COMPARE_WITH_TIMEOUT(placeOnDisk(), (QVariantList{double(to.x()), double(to.y())}), 2000);
        } else {
            QCOMPARE(window->pos(), anchored ? from : to);
            QCOMPARE(defaults().arrayForKey("HoroluxWindowPosition"), (QVariantList{160.0, 140.0}));
            QCOMPARE(placeOnDisk(), (QVariantList{160.0, 140.0}));
        }
    }

    // The first row resizes the window where the launch put it.
    void resizeKeepsTheCentre_data()
    {
        QTest::addColumn<QPoint>("movedTo");
        QTest::addColumn<int>("angle");
        QTest::newRow("restored, grown") << QPoint(300, 200) << 120;
        QTest::newRow("restored, shrunk") << QPoint(300, 200) << -240;
        QTest::newRow("moved by the window manager") << QPoint(90, 110) << 120;
    }
    void resizeKeepsTheCentre()
    {
        QFETCH(QPoint, movedTo);
        QFETCH(int, angle);
        auto *window = qobject_cast<ClockWindow *>(currentClockWindowController().data());
        QVERIFY(window && window->isVisible());
        window->move(movedTo);
        const QPointF centre = centreOf(window);
        const QSize size = window->size();
        ctrlWheel(window, angle);
        // A step asked for before the last one was painted is taken at the next paint.
        QTRY_VERIFY(window->size() != size);
        // Whole pixels: the centre moves by half a pixel at most on each axis.
        const QPointF shift = centreOf(window) - centre;
        QVERIFY2(std::abs(shift.x()) <= 0.5 && std::abs(shift.y()) <= 0.5,
                 qPrintable(QString("(%1, %2)").arg(window->x()).arg(window->y())));
        QCOMPARE(defaults().arrayForKey("HoroluxWindowPosition"),
                 (QVariantList{double(window->x()), double(window->y())}));
    }

    // Grown at a screen edge, the clock stays wholly on the screen, and the
    // place stored is where it then stands; shrunk again, it goes back.
    void growingAtAnEdgeStaysOnTheScreen_data()
    {
        QTest::addColumn<int>("edges");
        QTest::newRow("bottom right") << int(Qt::BottomEdge | Qt::RightEdge);
        QTest::newRow("top left") << int(Qt::TopEdge | Qt::LeftEdge);
        QTest::newRow("right") << int(Qt::RightEdge);
    }
    void growingAtAnEdgeStaysOnTheScreen()
    {
        QFETCH(int, edges);
        auto *window = qobject_cast<ClockWindow *>(currentClockWindowController().data());
        QVERIFY(window && window->isVisible());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize size = window->size();
        const QPoint touching((edges & Qt::RightEdge) ? screen.right() + 1 - size.width()
                              : (edges & Qt::LeftEdge) ? screen.left()
                                                       : window->x(),
                              (edges & Qt::BottomEdge) ? screen.bottom() + 1 - size.height()
                              : (edges & Qt::TopEdge) ? screen.top()
                                                      : 40);
        window->move(touching);
        const QPointF centre = centreOf(window);
        ctrlWheel(window, 120);
        // A step asked for before the last one was painted is taken at the next paint.
        QTRY_VERIFY(window->size() != size);
        QVERIFY2(screen.contains(window->geometry()),
                 qPrintable(QString("%1,%2 %3x%4").arg(window->x()).arg(window->y()).arg(window->width()).arg(window->height())));
        QCOMPARE(defaults().arrayForKey("HoroluxWindowPosition"),
                 (QVariantList{double(window->x()), double(window->y())}));
        // Back to about its size, it is back about where it was.
        const QSize grown = window->size();
        ctrlWheel(window, -120);
        QTRY_VERIFY(window->size() != grown);
        const QPointF back = centreOf(window) - centre;
        QVERIFY2(std::abs(back.x()) <= 1 && std::abs(back.y()) <= 1,
                 qPrintable(QString("(%1, %2)").arg(back.x()).arg(back.y())));
    }
};

TEMPELO_TEST_MAIN(TestClockWindowPlace)

} // namespace tst_ClockWindowPlace

#include "tst_ClockWindowPlace.moc"
