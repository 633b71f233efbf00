/*
 * Checks the alarm bell on the digital clock's face: where it sits, how its canvas is fitted, when
 * it is drawn and when the pointer starts a hover. The geometry tests ask for rectangles directly,
 * while the drawing tests render a bell into a transparent image and count painted pixels inside
 * and outside an area. Whether the bell shows depends on a global alarm flag and the digital
 * clock's setting, so both are set before each test and the flag is cleared afterwards.
 */
#include "TestMain.h"

#include "clocks/digital/DigitalAlarmView.h"
#include "clocks/digital/DigitalDrawKit.h"
#include "core/ActiveAlarms.h"
#include "settings/AnalogClockPreferences.h"
#include "settings/DigitalClockPreferences.h"

#include <QPainter>
#include <QWidget>

namespace tst_DigitalAlarmView {

using D = DigitalClockPreferences;

namespace {
QImage render(DigitalAlarmView &bell, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    bell.draw(p, QSizeF(size));
    return image;
}

// Painted pixels inside and outside `area`.
std::pair<int, int> ink(const QImage &image, const QRectF &area)
{
    // Each pixel is judged by its centre, so one on the area's edge falls on a single side. Any
    // alpha above 0 counts, which means even a faint antialiased spill shows up in the second
    // number.
    int in = 0, out = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                (area.contains(QPointF(x + 0.5, y + 0.5)) ? in : out) += 1;
    return {in, out};
}
} // namespace

class TestDigitalAlarmView : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Loaded now, not by the first write, which would post every group;
        // never saved, so no test sees another's settings.
        D::live().resetToInitialState();
        D::loadFromDefaults();
        D::setIsLoaded(false);
        AnalogClockPreferences::live().resetToInitialState();
        AnalogClockPreferences::setIsLoaded(false);
        // The bell needs an active alarm to be drawn, so tests start with one and a row that wants
        // none turns it off.
        hasActiveAlarms = true;
    }
    // Qt Test calls this after a failed test too, so the global flag does not stay set.
    void cleanup() { hasActiveAlarms = false; }

    void bellArea_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QRectF>("up");
        // The place scales with the width alone: at 327, half of 654, each of the four numbers is
        // halved.
        QTest::newRow("design width") << 654.0 << QRectF(42, 104, 24, 24);
        QTest::newRow("half") << 327.0 << QRectF(21, 52, 12, 12);
    }
    void bellArea()
    {
        QFETCH(double, width);
        QFETCH(QRectF, up);
        const QRectF got = DigitalAlarmView::bellAreaUp(width);
        for (auto [a, b] : {std::pair{got.x(), up.x()}, {got.y(), up.y()}, {got.width(), up.width()},
                            {got.height(), up.height()}})
            QVERIFY2(std::abs(a - b) < 0.01, qPrintable(QString("%1 != %2").arg(a).arg(b)));
    }

    void canvasFitting_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<int>("resizing");
        QTest::addColumn<QRectF>("fitted");
        QTest::newRow("fill, twice the canvas") << QRectF(0, 0, 1308, 436) << 1 << QRectF(0, 0, 1308, 436);
        // The canvas is 654 x 218. Filling 300 px of height needs a scale of 300 / 218, which
        // makes the width 900, and centring puts the left edge at (654 - 900) / 2 = -123.
        QTest::newRow("fill, taller") << QRectF(0, 0, 654, 300) << 1 << QRectF(-123, 0, 900, 300);
        // An empty frame falls back to the canvas at its own size.
        QTest::newRow("zero frame") << QRectF() << 1 << QRectF(0, 0, 654, 218);
        QTest::newRow("stretch") << QRectF(10, 10, 300, 300) << 2 << QRectF(10, 10, 300, 300);
    }
    void canvasFitting()
    {
        QFETCH(QRectF, frame);
        QFETCH(int, resizing);
        QFETCH(QRectF, fitted);
        const QRectF got = DigitalDrawKit::resizingRect(resizing, frame);
        QVERIFY2(std::abs(got.x() - fitted.x()) < 1e-6 && std::abs(got.width() - fitted.width()) < 1e-6
                     && std::abs(got.y() - fitted.y()) < 1e-6 && std::abs(got.height() - fitted.height()) < 1e-6,
                 qPrintable(QString("%1 %2 %3 %4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
    }

    void glyphFillsItsBox()
    {
        // boundingRect() measures the curve itself, not its control points, so the box must match
        // the visible glyph. A changed outline needs a changed box.
        const QRectF b = DigitalDrawKit::bellPath().boundingRect();
        const QRectF box = DigitalDrawKit::glyphBox;
        QVERIFY(std::abs(b.left() - box.left()) < 0.01 && std::abs(b.right() - box.right()) < 0.01);
        QVERIFY(std::abs(b.top() - box.top()) < 0.01 && std::abs(b.bottom() - box.bottom()) < 0.01);
    }

    // The bell keeps its place in the face's left part at any size, inside
    // the area that starts the hover.
    void bellDrawsInsideItsArea_data()
    {
        QTest::addColumn<QSize>("face");
        QTest::newRow("design") << QSize(654, 218);
        QTest::newRow("large") << QSize(1026, 342);
        QTest::newRow("small") << QSize(327, 109);
    }
    void bellDrawsInsideItsArea()
    {
        QFETCH(QSize, face);
        // Declared before the bell, so the host is destroyed after the bell that was given its
        // address.
        QWidget host;
        DigitalAlarmView bell(&host, nullptr);
        const QRectF area = bell.bellAreaFor(QSizeF(face));
        // At the design size the area starts at 42, well within 654 / 8 = 81.75.
        QVERIFY(area.left() < face.width() / 8.0);
        const auto [in, out] = ink(render(bell, face), area);
        // At least an eighth of the area must be painted, 72 of 24 * 24 = 576 pixels at the design
        // size, so a stray dot does not pass for a bell.
        QVERIFY(in > area.width() * area.height() / 8);
        QCOMPARE(out, 0);
    }

    void bellFollowsTheDigitalSettingAlone_data()
    {
        QTest::addColumn<bool>("alarms");
        QTest::addColumn<bool>("digitalShows");
        QTest::addColumn<bool>("analogShows");
        QTest::addColumn<bool>("drawn");
        // The first two rows give the analog setting the opposite value of the digital one, so a
        // bell that followed the wrong clock would fail both.
        QTest::newRow("shown") << true << true << false << true;
        QTest::newRow("digital setting off") << true << false << true << false;
        QTest::newRow("no alarms") << false << true << true << false;
    }
    void bellFollowsTheDigitalSettingAlone()
    {
        QFETCH(bool, alarms);
        QFETCH(bool, digitalShows);
        QFETCH(bool, analogShows);
        QFETCH(bool, drawn);
        hasActiveAlarms = alarms;
        D::setAlarmsShow(digitalShows);
        AnalogClockPreferences::setAlarmsShow(analogShows);
        QWidget host;
        DigitalAlarmView bell(&host, nullptr);
        // The area is the whole image, so the first number counts all the paint.
        const auto [in, out] = ink(render(bell, QSize(654, 218)), QRectF(0, 0, 654, 218));
        QCOMPARE(in > 0, drawn);
        QCOMPARE(bell.bellShown(), drawn);
        // The hover waits only over the bell, and opens nothing without one.
        bell.pointerMoved(bell.bellAreaFor(QSizeF(654, 218)).center(), QSizeF(654, 218));
        QVERIFY(bell.hoverPending());
        // The bell's area ends at x = 66, so this move leaves it and must cancel the waiting
        // hover. Both checks run in the rows without a bell too: waiting depends here on the
        // pointer's place, not on whether a bell is drawn.
        bell.pointerMoved(QPointF(300, 100), QSizeF(654, 218));
        QVERIFY(!bell.hoverPending());
    }
};

TEMPELO_TEST_MAIN(TestDigitalAlarmView)

} // namespace tst_DigitalAlarmView

#include "tst_DigitalAlarmView.moc"
