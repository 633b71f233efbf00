#include "TestMain.h"

#include "clocks/ClockFaces.h"
#include "clocks/face/ClockFace.h"
#include "clocks/face/FrameScheduler.h"
#include "clocks/face/TPClockWindow.h"

#include <QPointer>
#include <QScopeGuard>
#include <QWindow>

#include <xcb/xcb.h>

#include <limits>

// A clock window taken off the screen behind Qt's back (a minimise, a
// window manager's unmap) stops its face, and runs it again once it is back.
class TestClockWindowX11 : public QObject
{
    Q_OBJECT

private slots:
    void offTheScreenTheFaceStops_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("analog") << int(ClockType::Analog);
        QTest::newRow("digital") << int(ClockType::Digital);
        QTest::newRow("fantasy seconds") << int(ClockType::FantasySeconds);
    }
    void offTheScreenTheFaceStops()
    {
        QFETCH(int, type);
        const auto clockType = ClockType(type);
        ClockFace *face = ClockFaces::makeFace(clockType);
        QVERIFY(face);
        QPointer<TPClockWindow> window = new TPClockWindow(clockType, face);
        const auto destroy = qScopeGuard([&window] { delete window.data(); });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        QVERIFY(face->isActive());

        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        QVERIFY(c && !xcb_connection_has_error(c));
        const auto disconnect = qScopeGuard([c] { xcb_disconnect(c); });
        xcb_unmap_window(c, xcb_window_t(window->winId()));
        xcb_flush(c);
        QTRY_VERIFY_WITH_TIMEOUT(!face->isActive(), 5000);
        QVERIFY(window->isVisible());
        const auto never = std::numeric_limits<std::int64_t>::max();
        // Each face type's scheduler sits on the face; none of them plans a frame.
        const auto *scheduler = face->findChild<FrameScheduler *>();
        QVERIFY(scheduler);
        QCOMPARE(scheduler->nextWakeNs(), never);

        xcb_map_window(c, xcb_window_t(window->winId()));
        xcb_flush(c);
        QTRY_VERIFY_WITH_TIMEOUT(face->isActive(), 5000);
        QVERIFY(scheduler->nextWakeNs() != never);
    }
};

TEMPELO_TEST_MAIN(TestClockWindowX11)
#include "xtst_TPClockWindow.moc"
