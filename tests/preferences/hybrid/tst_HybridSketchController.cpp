#include "TestMain.h"

#include "../panels/PanelFixture.h"
#include "ButtonEvents.h"
#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "preferences/hybrid/HybridSketchController.h"
#include "preferences/hybrid/HybridSketchKit.h"
#include "ui/theme/InterfaceColors.h"

#include <QLabel>
#include <QPainter>

namespace tst_HybridSketchController {

namespace {

constexpr int noPart = -1;

// The info label's names, by part number.
const QStringList partNames{"Border", "Alarm", "Time", "Date/System info", "Background"};

int n(HybridItems item)
{
    return rawNumber(item);
}

// A sketch of the page's size, and what it posts.
struct SketchUnderTest
{
    HybridSketchController sketch;
    panel_test::NotificationLog log;

    SketchUnderTest() { sketch.resize(260, 260); }

    void clickAt(QPointF canvas)
    {
        const QPointF at = sketch.canvasToWidget().map(canvas);
        button_events::mouse(&sketch, QEvent::MouseButtonPress, at);
        button_events::mouse(&sketch, QEvent::MouseButtonRelease, at);
    }
    QVariantList posts() const { return log.objects(notificationHybridSketchChangeSelection934875983); }
};

// The sketch drawn with a blue selection and grey lines.
QImage drawn(SketchUnderTest &t)
{
    InterfaceColors::setSketchSelectionColor(QColor(0, 0, 255));
    InterfaceColors::setSketchLinesColor(QColor(128, 128, 128));
    QImage image(t.sketch.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    t.sketch.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QColor colourAt(const QImage &image, const SketchNavigator &sketch, QPointF canvas)
{
    return image.pixelColor(sketch.canvasToWidget().map(canvas).toPoint());
}

} // namespace

class TestHybridSketchController : public QObject
{
    Q_OBJECT
private slots:
    void startsOnTheBorderShowingTheWholeCanvas()
    {
        SketchUnderTest t;
        QCOMPARE(t.sketch.lastSelectedItem(), n(HybridItems::border));
        QCOMPARE(t.sketch.lastActiveItem(), n(HybridItems::border));
        const QRectF shown = t.sketch.canvasToWidget().mapRect(QRectF(0, 0, 381, 381));
        QCOMPARE(shown, QRectF(t.sketch.rect()));
    }

    // Canvas points (y up) and their parts. The date circles and the disc
    // are hit where they are drawn: the right rim of the month circle and
    // the disc's upper right, which hit the background and nothing when the
    // hit circles lay left of and below the drawing, hit the date and the
    // background.
    void eachPointHitsItsPart_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("part");
        QTest::newRow("centre, in the capsule") << QPointF(190.5, 190.5) << n(HybridItems::time);
        QTest::newRow("bell") << QPointF(190, 318) << n(HybridItems::alarm);
        QTest::newRow("next-alarm line") << QPointF(150, 270) << n(HybridItems::alarm);
        QTest::newRow("ring, 180 from the centre") << QPointF(370.5, 190.5) << n(HybridItems::border);
        QTest::newRow("ring, just outside the outline") << QPointF(190.5, 376) << n(HybridItems::border);
        QTest::newRow("month, centre") << QPointF(101.2, 77.6) << n(HybridItems::date);
        QTest::newRow("month, right rim") << QPointF(126, 77.6) << n(HybridItems::date);
        QTest::newRow("year, right rim") << QPointF(304, 77.6) << n(HybridItems::date);
        QTest::newRow("day, top rim") << QPointF(190.4, 71) << n(HybridItems::date);
        QTest::newRow("disc, upper right") << QPointF(313.5, 313.5) << n(HybridItems::background);
        QTest::newRow("disc, lower left") << QPointF(100, 300) << n(HybridItems::background);
        QTest::newRow("disc, 170 from the centre") << QPointF(310.7, 70.3) << n(HybridItems::background);
        QTest::newRow("corner") << QPointF(2, 2) << noPart;
    }
    void eachPointHitsItsPart()
    {
        QFETCH(QPointF, point);
        QFETCH(int, part);
        SketchUnderTest t;
        QCOMPARE(t.sketch.partAt(point).value_or(noPart), part);

        QLabel info;
        t.sketch.setLabelInfo(&info);
        // From the time first, so that every part is a new one to hover.
        t.sketch.hoverSketchPart(QPointF(190.5, 190.5));
        t.sketch.hoverSketchPart(point);
        QCOMPARE(info.text(), partNames.at(part == noPart ? n(HybridItems::time) : part));

        // The second click is on the part now selected: nothing more.
        t.clickAt(point);
        t.clickAt(point);
        const bool posts = part != noPart && part != n(HybridItems::border);
        QCOMPARE(t.posts(), posts ? QVariantList{part} : QVariantList());
        QCOMPARE(t.sketch.lastSelectedItem(), posts ? part : n(HybridItems::border));
    }

    // Each date circle is drawn round the centre it is hit about, and the
    // disc's outline is the background's and the border's: a drawn rim lies
    // on the edge of its hit area.
    void drawnCirclesAreTheHitCircles()
    {
        const QRectF drawnDate = HybridSketchKit::dateShape().boundingRect();
        const QRectF hitDate = HybridSketchKit::getDateArea().boundingRect();
        QVERIFY2(std::abs(drawnDate.left() - hitDate.left()) < 1 && std::abs(drawnDate.right() - hitDate.right()) < 1
                     && std::abs(drawnDate.top() - hitDate.top()) < 1
                     && std::abs(drawnDate.bottom() - hitDate.bottom()) < 1,
                 qPrintable(QStringLiteral("drawn %1-%2, hit %3-%4")
                                .arg(drawnDate.left())
                                .arg(drawnDate.right())
                                .arg(hitDate.left())
                                .arg(hitDate.right())));
        QCOMPARE(HybridSketchKit::getBackgroundArea().boundingRect(), QRectF(8.5, 8.5, 364, 364));
        QCOMPARE(HybridSketchKit::faceShape().boundingRect(), QRectF(8.5, 8.5, 364, 364));
    }

    // The selected part and the hovered one are drawn in the selection
    // colour, the others in the lines colour; the week-day marker stays red
    // whatever colour the time takes.
    void paintsTheChosenPartsAndARedMarker_data()
    {
        QTest::addColumn<int>("selected");
        for (int part = 0; part < enumCount<HybridItems>; ++part)
            QTest::addRow("%d selected", part) << part;
    }
    void paintsTheChosenPartsAndARedMarker()
    {
        QFETCH(int, selected);
        SketchUnderTest t;
        t.sketch.resize(762, 762);
        t.sketch.selectSketchPart(selected);
        const QImage image = drawn(t);
        const std::pair<int, QPointF> samples[] = {
            {n(HybridItems::border), QPointF(190.5, 372.5)},   // the outline's top
            {n(HybridItems::date), QPointF(101.2, 50)},        // the month circle's foot
            {n(HybridItems::time), QPointF(190.5, 120.5)},     // the capsule's lower edge
        };
        for (const auto &[part, at] : samples) {
            const QColor c = colourAt(image, t.sketch, at);
            QVERIFY2(c.alpha() > 0, qPrintable(QString::number(part)));
            QVERIFY2((c.blue() - c.red() > 60) == (part == selected), qPrintable(QString::number(part)));
        }
        const QColor marker = colourAt(image, t.sketch, QPointF(64.09, 128));
        QVERIFY(marker.red() > 200 && marker.green() < 60 && marker.blue() < 60);
        // The disc is washed only while the background is chosen.
        QCOMPARE(colourAt(image, t.sketch, QPointF(100, 300)).alpha() > 0, selected == n(HybridItems::background));
    }

    void backgroundDrawsNothingUnlessChosen()
    {
        QImage blank(381, 381, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        QImage image = blank;
        {
            QPainter p(&image);
            p.setTransform(QTransform(1, 0, 0, -1, 0, 381));
            HybridSketchKit::drawBackground(p, Qt::red, Qt::black, false, false);
        }
        QVERIFY(image == blank);
    }
};

TEMPELO_TEST_MAIN(TestHybridSketchController)

} // namespace tst_HybridSketchController

#include "tst_HybridSketchController.moc"
