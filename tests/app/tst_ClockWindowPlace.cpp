#include "TestMain.h"

#include "FakeStatusItemHost.h"
#include "app/AppDelegate.h"
#include "clocks/face/ClockWindow.h"
#include "platform/UserDefaults.h"
#include "ui/windows/AppWindows.h"

#include <QWheelEvent>

namespace tst_ClockWindowPlace {

// The analog clock window of a launched program, restored to its stored
// place: resizing it keeps its centre, and the place stored afterwards is the
// one it then stands at.
class TestClockWindowPlace : public QObject
{
    Q_OBJECT

    AppDelegate *m_delegate = nullptr;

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

    // The first row resizes the window where the launch put it.
    void resizeKeepsTheCentre_data()
    {
        QTest::addColumn<QPoint>("movedTo");
        QTest::addColumn<int>("angle");
        QTest::newRow("restored, grown") << QPoint(300, 200) << 120;
        QTest::newRow("restored, shrunk") << QPoint(300, 200) << -240;
        QTest::newRow("moved by the window manager") << QPoint(90, 310) << 120;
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
        QVERIFY(window->size() != size);
        // Whole pixels: the centre moves by half a pixel at most on each axis.
        const QPointF shift = centreOf(window) - centre;
        QVERIFY2(std::abs(shift.x()) <= 0.5 && std::abs(shift.y()) <= 0.5,
                 qPrintable(QString("(%1, %2)").arg(window->x()).arg(window->y())));
        QCOMPARE(defaults().arrayForKey("HoroluxWindowPosition"),
                 (QVariantList{double(window->x()), double(window->y())}));
    }
};

TEMPELO_TEST_MAIN(TestClockWindowPlace)

} // namespace tst_ClockWindowPlace

#include "tst_ClockWindowPlace.moc"
