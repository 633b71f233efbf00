#include "TestMain.h"

#include "../panels/PanelFixture.h"
#include "ButtonEvents.h"
#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "preferences/bend/BendSketchController.h"
#include "preferences/bend/BendSketchKit.h"
#include "ui/theme/InterfaceColors.h"

#include <QLabel>
#include <QPainter>

namespace tst_BendSketchController {

namespace {

constexpr int noPart = -1;

// The info label's names, by part number.
const QStringList partNames{"Border", "Ticks and numbers", "Date", "Hours and minutes",
                            "Seconds", "Background", "Alarms info"};

int n(BendItems item)
{
    return rawNumber(item);
}

// A point on the hours curve: where it is at t = 0.5.
QPointF hoursMiddle()
{
    return BendSketchKit::hoursAndMinutesCurve().pointAtPercent(0.5);
}

// Points in canvas coordinates (y up) with the part each must hit.
void addBendHitRows()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("part");
    QTest::newRow("bell, inside the background") << QPointF(83, 187) << n(BendItems::alarms);
    QTest::newRow("border, outside the background circle") << QPointF(185.5, 3) << n(BendItems::border);
    QTest::newRow("border, right") << QPointF(367.5, 185.5) << n(BendItems::border);
    QTest::newRow("ticks, bottom of the dial") << QPointF(184.5, 350) << n(BendItems::ticks);
    QTest::newRow("ticks, a number") << QPointF(351, 185) << n(BendItems::ticks);
    QTest::newRow("date, the day") << QPointF(270, 185) << n(BendItems::date);
    QTest::newRow("date, the year beside the seconds") << QPointF(165, 100) << n(BendItems::date);
    QTest::newRow("seconds, crossing the year") << QPointF(185.5, 100) << n(BendItems::seconds);
    QTest::newRow("background, the centre") << QPointF(185, 185) << n(BendItems::background);
    QTest::newRow("hours and minutes, middle of the curve") << QPointF(230.75, 233.9) << n(BendItems::hoursAndMinutes);
    QTest::newRow("hours and minutes, rounded left end") << QPointF(82, 243) << n(BendItems::hoursAndMinutes);
    QTest::newRow("seconds, on the curve") << QPointF(185, 60) << n(BendItems::seconds);
    QTest::newRow("seconds, the ring over the ticks") << QPointF(184.75, 18.25) << n(BendItems::seconds);
    QTest::newRow("outside, a corner") << QPointF(2, 2) << noPart;
    QTest::newRow("outside, past the border") << QPointF(185.5, 373) << noPart;
}

// The sketch's colour at a canvas point; green leads in the selection
// colour only (the lines colour is grey).
int greenLead(const QImage &image, const SketchNavigator &sketch, QPointF canvas)
{
    const QColor c = image.pixelColor(sketch.canvasToWidget().map(canvas).toPoint());
    return c.alpha() == 0 ? 0 : c.green() - c.red();
}

// A sketch of the page's size, and what it posts.
struct SketchUnderTest
{
    BendSketchController sketch;
    panel_test::NotificationLog log;

    SketchUnderTest() { sketch.resize(260, 260); }

    void clickAt(QPointF canvas)
    {
        const QPointF at = sketch.canvasToWidget().map(canvas);
        button_events::mouse(&sketch, QEvent::MouseButtonPress, at);
        button_events::mouse(&sketch, QEvent::MouseButtonRelease, at);
    }
    QVariantList posts() const { return log.objects(notificationBendSketchChangeSelection08743658793); }
};

} // namespace

class TestBendSketchController : public QObject
{
    Q_OBJECT
private slots:
    void startsOnTheBorderShowingTheWholeDial()
    {
        SketchUnderTest t;
        QCOMPARE(t.sketch.lastSelectedItem(), n(BendItems::border));
        QCOMPARE(t.sketch.lastActiveItem(), n(BendItems::border));
        // The border ring fits, with room for the glow.
        const QRectF ring = t.sketch.canvasToWidget().mapRect(BendSketchKit::getBorderArea().boundingRect());
        QVERIFY(QRectF(t.sketch.rect()).contains(ring));
        QVERIFY(ring.width() > 0.9 * t.sketch.width());
        QCOMPARE(hoursMiddle().x(), 230.75);
        QVERIFY(std::abs(hoursMiddle().y() - 233.875) < 1e-9);
    }

    // A point names its part under the pointer and selects it with a click,
    // which posts its number once; gaps and the border, selected from the
    // start, post nothing.
    void eachPointHitsItsPart_data() { addBendHitRows(); }
    void eachPointHitsItsPart()
    {
        QFETCH(QPointF, point);
        QFETCH(int, part);
        SketchUnderTest t;
        QCOMPARE(t.sketch.partAt(point).value_or(noPart), part);

        QLabel info;
        t.sketch.setLabelInfo(&info);
        // From the date first, so that every part is a new one to hover.
        t.sketch.hoverSketchPart(QPointF(270, 185));
        t.sketch.hoverSketchPart(point);
        QCOMPARE(info.text(), partNames.at(part == noPart ? n(BendItems::date) : part));

        t.clickAt(point);
        t.clickAt(point);
        const bool posts = part != noPart && part != n(BendItems::border);
        QCOMPARE(t.posts(), posts ? QVariantList{part} : QVariantList());
        QCOMPARE(t.sketch.lastSelectedItem(), posts ? part : n(BendItems::border));
    }

    // The artwork lies where its part is clicked: every tick mark in the
    // ticks ring, every number in it too, the bell in its circle, each
    // curve's drawn stroke inside its band.
    void artworkLiesInItsArea()
    {
        const QPainterPath ticks = BendSketchKit::getTicksArea();
        int marks = 0;
        for (const QPolygonF &mark : BendSketchKit::tickMarksShape().toSubpathPolygons()) {
            ++marks;
            for (const QPointF &corner : mark)
                QVERIFY(ticks.contains(corner));
        }
        QCOMPARE(marks, 48);
        for (const QPolygonF &glyph : BendSketchKit::numbersShape().toFillPolygons())
            QVERIFY(ticks.contains(glyph.boundingRect().center()));
        QVERIFY(BendSketchKit::getAlarmsArea().contains(BendSketchKit::bellShape().boundingRect()));
        for (qreal t = 0; t <= 1.0; t += 0.05) {
            QVERIFY(BendSketchKit::getHoursAndMinutesArea().contains(
                BendSketchKit::hoursAndMinutesCurve().pointAtPercent(t)));
            QVERIFY(BendSketchKit::getSecondsArea().contains(BendSketchKit::secondsCurve().pointAtPercent(t)));
        }
    }

    // The selected part and the hovered one are drawn in the selection
    // colour, the others in the lines colour; the disc is washed only while
    // the background is selected or hovered.
    void paintsTheChosenPartsInTheSelectionColour_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("hovered");
        for (int part = 0; part < enumCount<BendItems>; ++part)
            QTest::addRow("%d selected, date hovered", part) << part << n(BendItems::date);
        QTest::newRow("border selected, background hovered") << n(BendItems::border) << n(BendItems::background);
    }
    void paintsTheChosenPartsInTheSelectionColour()
    {
        QFETCH(int, selected);
        QFETCH(int, hovered);
        InterfaceColors::setSketchSelectionColor(QColor(0, 178, 255));
        InterfaceColors::setSketchLinesColor(QColor(128, 128, 128));
        SketchUnderTest t;
        t.sketch.resize(740, 740);
        t.sketch.selectSketchPart(selected);
        t.sketch.hoverSketchPart(hovered == n(BendItems::date) ? QPointF(270, 185) : QPointF(185, 185));
        QImage image(t.sketch.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        t.sketch.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());

        const std::pair<int, QPointF> samples[] = {
            {n(BendItems::border), QPointF(185, 3)},
            {n(BendItems::ticks), QPointF(185 + 166 * std::cos(M_PI / 30), 185 + 166 * std::sin(M_PI / 30))},
            {n(BendItems::hoursAndMinutes), hoursMiddle()},
            {n(BendItems::seconds), BendSketchKit::secondsCurve().pointAtPercent(0.9)},
            {n(BendItems::alarms), QPointF(82.35, 190)},
        };
        for (const auto &[part, at] : samples) {
            const bool chosen = part == selected || part == hovered;
            QVERIFY2((greenLead(image, t.sketch, at) > 40) == chosen, qPrintable(partNames.at(part)));
        }
        const bool washed = selected == n(BendItems::background) || hovered == n(BendItems::background);
        QCOMPARE(image.pixelColor(t.sketch.canvasToWidget().map(QPointF(120, 150)).toPoint()).alpha() > 0, washed);
    }

    void backgroundDrawsNothingUnlessChosen()
    {
        QImage blank(370, 370, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        QImage image = blank;
        {
            QPainter p(&image);
            p.setTransform(QTransform(1, 0, 0, -1, 0, 370));
            BendSketchKit::drawBackground(p, Qt::red, Qt::black, false, false);
        }
        QVERIFY(image == blank);
    }
};

TEMPELO_TEST_MAIN(TestBendSketchController)

} // namespace tst_BendSketchController

#include "tst_BendSketchController.moc"
