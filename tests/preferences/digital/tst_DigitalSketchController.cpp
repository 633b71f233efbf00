#include "TestMain.h"

#include "../panels/PanelFixture.h"
#include "ButtonEvents.h"
#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/digital/DigitalSketchController.h"
#include "preferences/digital/DigitalSketchKit.h"
#include "ui/theme/InterfaceColors.h"

#include <QLabel>
#include <QPainter>

namespace tst_DigitalSketchController {

namespace {

constexpr int noPart = -1;

// The info label's names, by part number.
const QStringList partNames{"Border", "Date", "Time", "Background", "Alarm info"};

int n(DigitalItems item)
{
    return rawNumber(item);
}

// Points in sketch coordinates (y up) with the part each must hit.
void addDigitalHitRows()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("part");
    QTest::newRow("border, outside the outline") << QPointF(13, 190) << n(DigitalItems::border);
    QTest::newRow("border, inside the outline") << QPointF(17, 190) << n(DigitalItems::border);
    QTest::newRow("border, top") << QPointF(190, 259) << n(DigitalItems::border);
    QTest::newRow("background, inside the ring") << QPointF(19, 190) << n(DigitalItems::background);
    QTest::newRow("background, above the month") << QPointF(100, 240) << n(DigitalItems::background);
    QTest::newRow("background, the notch over the seconds") << QPointF(290, 230) << n(DigitalItems::background);
    QTest::newRow("background, between date and week days") << QPointF(190, 178) << n(DigitalItems::background);
    QTest::newRow("outside the ring") << QPointF(10, 190) << noPart;
    QTest::newRow("outside, below") << QPointF(190, 115) << noPart;
    QTest::newRow("alarms, on the face") << QPointF(30, 190) << n(DigitalItems::alarms);
    QTest::newRow("alarms, the bell") << QPointF(33, 191) << n(DigitalItems::alarms);
    QTest::newRow("time, the large figures") << QPointF(150, 210) << n(DigitalItems::time);
    QTest::newRow("time, the seconds") << QPointF(300, 200) << n(DigitalItems::time);
    QTest::newRow("date, the month") << QPointF(78, 220) << n(DigitalItems::date);
    QTest::newRow("date, the day") << QPointF(77, 195) << n(DigitalItems::date);
    QTest::newRow("date, the week days") << QPointF(200, 160) << n(DigitalItems::date);
}

// Whether every corner of the shape's outline lies in the area.
bool outlineWithin(const QPainterPath &shape, const QPainterPath &area)
{
    for (const QPolygonF &polygon : shape.toFillPolygons())
        for (const QPointF &corner : polygon)
            if (!area.contains(corner))
                return false;
    return true;
}

bool outlineClearOf(const QPainterPath &shape, const QPainterPath &area)
{
    for (const QPolygonF &polygon : shape.toFillPolygons())
        for (const QPointF &corner : polygon)
            if (area.contains(corner))
                return false;
    return true;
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
    DigitalSketchController sketch;
    panel_test::NotificationLog log;

    SketchUnderTest() { sketch.resize(360, 260); }

    void clickAt(QPointF canvas)
    {
        const QPointF at = sketch.canvasToWidget().map(canvas);
        button_events::mouse(&sketch, QEvent::MouseButtonPress, at);
        button_events::mouse(&sketch, QEvent::MouseButtonRelease, at);
    }
    QVariantList posts() const { return log.objects(notificationDigitalSketchChangeSelection631654); }
};

} // namespace

class TestDigitalSketchController : public QObject
{
    Q_OBJECT
private slots:
    void startsOnTheBorderShowingAllTheArtwork()
    {
        SketchUnderTest t;
        QCOMPARE(t.sketch.lastSelectedItem(), n(DigitalItems::border));
        QCOMPARE(t.sketch.lastActiveItem(), n(DigitalItems::border));
        // The artwork fills the width, with room for its glow all round.
        const QRectF shown = t.sketch.canvasToWidget().mapRect(DigitalSketchKit::artworkBounds());
        QVERIFY(QRectF(t.sketch.rect()).adjusted(5, 5, -5, -5).contains(shown));
        QVERIFY(shown.width() > 0.9 * t.sketch.width());
    }

    // A point names its part under the pointer and selects it with a click,
    // which posts its number once; gaps and the border, selected from the
    // start, post nothing.
    void eachPointHitsItsPart_data() { addDigitalHitRows(); }
    void eachPointHitsItsPart()
    {
        QFETCH(QPointF, point);
        QFETCH(int, part);
        SketchUnderTest t;
        QCOMPARE(t.sketch.partAt(point).value_or(noPart), part);

        QLabel info;
        t.sketch.setLabelInfo(&info);
        // From the time first, so that every part is a new one to hover.
        t.sketch.hoverSketchPart(QPointF(150, 210));
        t.sketch.hoverSketchPart(t.sketch.toCanvas(t.sketch.canvasToWidget().map(point)));
        QCOMPARE(info.text(), partNames.at(part == noPart ? n(DigitalItems::time) : part));

        t.clickAt(point);
        t.clickAt(point);
        const bool posts = part != noPart && part != n(DigitalItems::border);
        QCOMPARE(t.posts(), posts ? QVariantList{part} : QVariantList());
        QCOMPARE(t.sketch.lastSelectedItem(), posts ? part : n(DigitalItems::border));
    }

    // Each part's artwork has its given extent and lies in its own area,
    // clear of the background's, so that what is drawn is what is clicked.
    void artworkLiesInItsArea_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QRectF>("extent");
        QTest::newRow("date") << n(DigitalItems::date) << QRectF(QPointF(49, 152), QPointF(331.3, 228.4));
        QTest::newRow("time") << n(DigitalItems::time) << QRectF(QPointF(109, 190), QPointF(308.9, 237.5));
        QTest::newRow("bell") << n(DigitalItems::alarms) << QRectF(QPointF(26.2, 184.4), QPointF(39.5, 197.7));
    }
    void artworkLiesInItsArea()
    {
        QFETCH(int, part);
        QFETCH(QRectF, extent);
        const QPainterPath shape = part == n(DigitalItems::date)   ? DigitalSketchKit::dateShape()
                                   : part == n(DigitalItems::time) ? DigitalSketchKit::timeShape()
                                                                   : DigitalSketchKit::bellShape();
        const QPainterPath area = part == n(DigitalItems::date)   ? DigitalSketchKit::getDateArea()
                                  : part == n(DigitalItems::time) ? DigitalSketchKit::getTimeArea()
                                                                  : DigitalSketchKit::getAlarmsArea();
        const QRectF bounds = shape.boundingRect();
        QVERIFY2((bounds.topLeft() - extent.topLeft()).manhattanLength() < 0.1
                     && (bounds.bottomRight() - extent.bottomRight()).manhattanLength() < 0.1,
                 qPrintable(QStringLiteral("x %1 to %2, y %3 to %4")
                                .arg(bounds.left())
                                .arg(bounds.right())
                                .arg(bounds.top())
                                .arg(bounds.bottom())));
        QVERIFY(outlineWithin(shape, area));
        // The bell's square lies on the background and wins by hit order.
        if (part != n(DigitalItems::alarms))
            QVERIFY(outlineClearOf(shape, DigitalSketchKit::getBackgroundArea()));
    }

    // The selected part and the hovered one are drawn in the selection
    // colour, the others in the lines colour; the face is washed only while
    // the background is selected or hovered.
    void paintsTheChosenPartsInTheSelectionColour_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("hovered");
        for (int part = 0; part < enumCount<DigitalItems>; ++part)
            QTest::addRow("%d selected, date hovered", part) << part << n(DigitalItems::date);
        QTest::newRow("border selected, background hovered")
            << n(DigitalItems::border) << n(DigitalItems::background);
    }
    void paintsTheChosenPartsInTheSelectionColour()
    {
        QFETCH(int, selected);
        QFETCH(int, hovered);
        InterfaceColors::setSketchSelectionColor(QColor(0, 178, 255));
        InterfaceColors::setSketchLinesColor(QColor(128, 128, 128));
        SketchUnderTest t;
        t.sketch.resize(760, 400);
        t.sketch.selectSketchPart(selected);
        t.sketch.hoverSketchPart(hovered == n(DigitalItems::date) ? QPointF(200, 160) : QPointF(100, 240));
        QImage image(t.sketch.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        t.sketch.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());

        const std::pair<int, QPointF> samples[] = {
            {n(DigitalItems::time), QPointF(123, 235)},       // the top bar of the first figure
            {n(DigitalItems::date), QPointF(77, 204.95)},     // the top bar of the day
            {n(DigitalItems::alarms), QPointF(32.85, 191.7)}, // the bell's dome
        };
        for (const auto &[part, at] : samples) {
            const bool chosen = part == selected || part == hovered;
            QVERIFY2((greenLead(image, t.sketch, at) > 40) == chosen, qPrintable(QString::number(part)));
        }
        const bool washed = selected == n(DigitalItems::background) || hovered == n(DigitalItems::background);
        QCOMPARE(image.pixelColor(t.sketch.canvasToWidget().map(QPointF(100, 240)).toPoint()).alpha() > 0, washed);
    }

    void backgroundDrawsNothingUnlessChosen()
    {
        QImage blank(400, 300, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        QImage image = blank;
        {
            QPainter p(&image);
            p.setTransform(QTransform(1, 0, 0, -1, 0, 290));
            DigitalSketchKit::drawBackground(p, Qt::red, Qt::black, false, false);
        }
        QVERIFY(image == blank);
    }
};

TEMPELO_TEST_MAIN(TestDigitalSketchController)

} // namespace tst_DigitalSketchController

#include "tst_DigitalSketchController.moc"
