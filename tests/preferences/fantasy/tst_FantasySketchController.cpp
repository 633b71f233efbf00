#include "TestMain.h"

#include "ButtonEvents.h"
#include "FantasyPageFixture.h"
#include "core/ClockIdentifiers.h"
#include "core/ColorHelpers.h"
#include "preferences/fantasy/FantasySketchController.h"
#include "preferences/fantasy/FantasySketchKit.h"
#include "preferences/fantasy/FantasyTabViewController.h"
#include "ui/theme/InterfaceColors.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace tst_FantasySketchController {

using namespace fantasy_page_test;

namespace {

constexpr int noPart = -1;

const QStringList partNames{"Border",  "Date",    "Ticks",      "Week days", "Hours",
                            "Minutes", "Seconds", "Background", "Alarms info"};

int n(FantasyItems item)
{
    return rawNumber(item);
}

// A sketch of the page's size over both the face's tabs, and what it posts.
struct SketchUnderTest
{
    const FantasySettingsVariant &face;
    FantasySketchController sketch;
    FantasyTabViewController tabs;
    NotificationLog log;

    explicit SketchUnderTest(const FantasySettingsVariant &v) : face(v), sketch(v), tabs(v) { sketch.resize(380, 380); }

    void clickAt(QPointF canvas)
    {
        const QPointF at = sketch.canvasToWidget().map(canvas);
        button_events::mouse(&sketch, QEvent::MouseButtonPress, at);
        button_events::mouse(&sketch, QEvent::MouseButtonRelease, at);
    }
    QVariantList posts() const { return log.objects(QString(face.selectionName)); }
};

// The sketch's colour at a canvas point.
QColor colourAt(const QImage &image, const SketchNavigator &sketch, QPointF canvas)
{
    return image.pixelColor(sketch.canvasToWidget().map(canvas).toPoint());
}

QImage rendered(SketchNavigator &sketch)
{
    QImage image(sketch.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    sketch.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace

class TestFantasySketchController : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetFantasySettings(); }

    // A point names its part under the pointer and selects it with a click,
    // which posts its number once and shows the part's tab; the hover and
    // the click agree everywhere, the day marker included. Outside every
    // area, and on the border selected from the start, nothing is posted.
    void eachPointHitsItsPart_data()
    {
        addFaceColumn();
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("part");
        QTest::newRow("FM, ticks over the minutes ring") << fm << QPointF(190, 337.5) << n(FantasyItems::ticks);
        QTest::newRow("FM, the pin in the ticks' gap") << fm << QPointF(190.5, 36) << n(FantasyItems::date);
        QTest::newRow("FM, background") << fm << QPointF(250, 120) << n(FantasyItems::background);
        QTest::newRow("FM, border outside the disc") << fm << QPointF(190, 3) << n(FantasyItems::border);
        QTest::newRow("FM, corner") << fm << QPointF(5, 5) << noPart;
        QTest::newRow("FM, seconds dial") << fm << QPointF(154.7, 278.7) << n(FantasyItems::seconds);
        QTest::newRow("FM, minutes hand") << fm << QPointF(243, 266) << n(FantasyItems::minutes);
        QTest::newRow("FM, week days") << fm << QPointF(284, 190) << n(FantasyItems::weekDays);
        QTest::newRow("FS, the day marker") << fs << QPointF(190, 36) << n(FantasyItems::date);
        QTest::newRow("FS, seconds ring") << fs << QPointF(190, 335.5) << n(FantasyItems::seconds);
        QTest::newRow("FS, minutes dial") << fs << QPointF(154.7, 278.7) << n(FantasyItems::minutes);
        QTest::newRow("FS, border") << fs << QPointF(190, 376) << n(FantasyItems::border);
        QTest::newRow("FS, ticks") << fs << QPointF(190, 345) << n(FantasyItems::ticks);
        QTest::newRow("FS, week days") << fs << QPointF(284, 190) << n(FantasyItems::weekDays);
        for (int face : {fm, fs}) {
            const char *name = face == fm ? "FM" : "FS";
            QTest::addRow("%s, centre", name) << face << QPointF(190, 190) << n(FantasyItems::hours);
            QTest::addRow("%s, bell", name) << face << QPointF(74, 211) << n(FantasyItems::alarms);
            QTest::addRow("%s, date band", name) << face << QPointF(190, 358) << n(FantasyItems::date);
        }
    }
    void eachPointHitsItsPart()
    {
        QFETCH(int, face);
        QFETCH(QPointF, point);
        QFETCH(int, part);
        SketchUnderTest t(faceOf(face));
        QCOMPARE(t.sketch.partAt(point).value_or(noPart), part);

        QLabel info;
        t.sketch.setLabelInfo(&info);
        // From the hours first, so that every part is a new one to hover.
        t.sketch.hoverSketchPart(QPointF(160, 148));
        t.sketch.hoverSketchPart(point);
        QCOMPARE(info.text(), partNames.at(part == noPart ? n(FantasyItems::hours) : part));

        t.clickAt(point);
        t.clickAt(point);
        const bool posts = part != noPart && part != n(FantasyItems::border);
        QCOMPARE(t.posts(), posts ? QVariantList{part} : QVariantList());
        QCOMPARE(t.sketch.lastSelectedItem(), posts ? part : n(FantasyItems::border));
        if (posts)
            QCOMPARE(t.tabs.selectedIdentifier(), t.face.tabForPart(static_cast<FantasyItems>(part)));
    }

    // Part numbers go through identifiers, not the panel enumerations'
    // order: 1 is the date and 2 the ticks on both faces.
    void partNumbersSelectTheirFacesTabs_data()
    {
        addFaceColumn();
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("tab");
        QTest::newRow("FM date") << fm << 1 << "fantasyMinutesDate";
        QTest::newRow("FM ticks") << fm << 2 << "fantasyMinutesTicks";
        QTest::newRow("FM week days") << fm << 3 << "fantasyMinutesWeekDays";
        QTest::newRow("FM alarms") << fm << 8 << "fantasyMinutesAlarms";
        QTest::newRow("FS date") << fs << 1 << "fantasySecondsDate";
        QTest::newRow("FS ticks") << fs << 2 << "fantasySecondsTicks";
        QTest::newRow("FS background") << fs << 7 << "fantasySecondsBackground";
    }
    void partNumbersSelectTheirFacesTabs()
    {
        QFETCH(int, face);
        QFETCH(int, part);
        QFETCH(QString, tab);
        const FantasySettingsVariant &v = faceOf(face);
        FantasyTabViewController tabs(v);
        QCOMPARE(tabs.selectedIdentifier(), v.tabForPart(FantasyItems::border));
        QCOMPARE(tabs.objectName(), QString(clockTypeRow(v.type()).panelSetIdentifier));
        NotificationCenter::defaultCenter().post(QString(v.selectionName), part);
        QCOMPARE(tabs.selectedIdentifier(), tab);
        QCOMPARE(tabs.page(tab)->objectName(), tab);
        // Another face's selection leaves these tabs alone.
        const FantasySettingsVariant &other = faceOf(face == fm ? fs : fm);
        NotificationCenter::defaultCenter().post(QString(other.selectionName), 0);
        QCOMPARE(tabs.selectedIdentifier(), tab);
    }

    // The today pin is red in every state and glows with a selected date;
    // the other parts take the selection colour when chosen.
    void pinStaysRedWhateverTheDatesColour_data()
    {
        QTest::addColumn<bool>("dateSelected");
        QTest::newRow("date plain") << false;
        QTest::newRow("date selected") << true;
    }
    void pinStaysRedWhateverTheDatesColour()
    {
        QFETCH(bool, dateSelected);
        InterfaceColors::setSketchSelectionColor(QColor(0, 178, 255));
        InterfaceColors::setSketchLinesColor(QColor(128, 128, 128));
        SketchUnderTest t(FantasySettingsVariant::minutes());
        t.sketch.resize(760, 760);
        if (dateSelected)
            t.sketch.selectSketchPart(n(FantasyItems::date));
        const QImage image = rendered(t.sketch);
        const QColor pin = colourAt(image, t.sketch, QPointF(189.96, 34));
        QVERIFY2(pin.red() > 200 && pin.green() < 60 && pin.blue() < 60, qPrintable(pin.name()));
        // The hours dial's hand, drawn in the lines colour, is grey.
        const QColor hand = colourAt(image, t.sketch, QPointF(120, 158));
        QVERIFY2(hand.alpha() > 0 && std::abs(hand.red() - hand.blue()) < 20, qPrintable(hand.name()));
    }

    // Every drawn part lies in its own hit area, so what is seen is what is
    // clicked; the face centre is in no band.
    // At the size the settings page shows the sketch, every figure of the
    // hours dial and the date ring reaches its ink somewhere in its core: an
    // ink that reads is not lost to strokes thinner than a pixel.
    void figuresReachTheirInk_data()
    {
        QTest::addColumn<bool>("date");
        QTest::newRow("hours") << false;
        QTest::newRow("date ring") << true;
    }
    void figuresReachTheirInk()
    {
        QFETCH(bool, date);
        // The sketch's widget is 247 points for the 380-unit canvas.
        constexpr qreal scale = 247.0 / 380;
        const QColor ink(0x70, 0x70, 0x70);
        QImage image(247, 247, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        const QTransform toImage(scale, 0, 0, -scale, 0, 380 * scale);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setTransform(toImage);
            if (date)
                FantasySketchKit::drawDate(p, ink, Qt::transparent, false);
            else
                FantasySketchKit::drawHours(p, ink, Qt::transparent, false);
        }
        QList<QPointF> figures;
        for (int k = 1; k <= (date ? 31 : 12); ++k) {
            if (date) {
                QTransform turn;
                turn.translate(190, 190.8);
                turn.rotate((k - 1) * 11.61);
                figures << turn.map(QPointF(0, -166.4));
            } else {
                const qreal a = k * 30.0 * M_PI / 180;
                figures << QPointF(159 + 73.5 * std::sin(a), 147.9 + 73.5 * std::cos(a));
            }
        }
        for (int k = 0; k < figures.size(); ++k) {
            const QPoint at = toImage.map(figures[k]).toPoint();
            double best = 1;
            for (int y = at.y() - 4; y <= at.y() + 4; ++y)
                for (int x = at.x() - 5; x <= at.x() + 5; ++x)
                    best = std::max(best, contrastRatio(image.pixelColor(x, y), Qt::white));
            QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("figure %1: %2").arg(k + 1).arg(best, 0, 'f', 2)));
        }
    }

    void artworkLiesInItsArea()
    {
        const QRectF hours = FantasySketchKit::hoursShape().boundingRect();
        QVERIFY(FantasySketchKit::getHoursArea().boundingRect().contains(hours));
        QVERIFY(FantasySketchKit::getDateArea().contains(FantasySketchKit::datePinShape().boundingRect().center()));
        for (const QPainterPath &band : {FantasySketchKit::getBorderArea(), FantasySketchKit::getDateArea(),
                                          FantasySketchKit::getTicksArea(true), FantasySketchKit::getTicksArea(false),
                                          FantasySketchKit::getBigRingArea()})
            QVERIFY(!band.contains(QPointF(190, 190)));
        QVERIFY(!FantasySketchKit::getTicksArea(true).contains(QPointF(190.5, 36)));
        QVERIFY(FantasySketchKit::getTicksArea(false).contains(QPointF(190.5, 36)));
    }

    void backgroundDrawsNothingUnlessChosen()
    {
        QImage blank(380, 380, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        QImage image = blank;
        {
            QPainter p(&image);
            p.setTransform(QTransform(1, 0, 0, -1, 0, 380));
            FantasySketchKit::drawBackground(p, Qt::red, Qt::black, false, false);
        }
        QVERIFY(image == blank);
        {
            QPainter p(&image);
            p.setTransform(QTransform(1, 0, 0, -1, 0, 380));
            FantasySketchKit::drawBackground(p, Qt::red, Qt::black, true, false);
        }
        QCOMPARE(image.pixelColor(250, 260), QColor(Qt::red));
        QCOMPARE(image.pixelColor(2, 2).alpha(), 0);
    }
};

TEMPELO_TEST_MAIN(TestFantasySketchController)

} // namespace tst_FantasySketchController

#include "tst_FantasySketchController.moc"
