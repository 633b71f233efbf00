#include "TestMain.h"

#include "clocks/digital/DigitalTimeDrawKit.h"
#include "platform/FontResolver.h"

#include <QPainter>

namespace tst_DigitalTimeDrawKit {

using Kit = DigitalTimeDrawKit;
using Style = Kit::Style;
using Behaviour = Kit::ResizingBehavior;

namespace {

const QString kTime = QStringLiteral("10:08");
const QString kAmPm = QStringLiteral("PM");
const QString kSeconds = QStringLiteral("42");
const QString kBlank = QStringLiteral("  ");

// Room round the frame, so ink that escapes it shows.
constexpr int kMargin = 40;

QImage blankImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage drawn(Style style, const QRectF &frame, qint64 resizing, const QString &time, const QString &amPm,
             const QString &seconds, QSize imageSize = {})
{
    if (imageSize.isEmpty())
        imageSize = QSize(int(frame.right()) + kMargin, int(frame.bottom()) + kMargin);
    QImage image = blankImage(imageSize.width(), imageSize.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Kit::drawStyle(p, style, frame, resizing, time, amPm, seconds, Qt::white);
    return image;
}

bool isInk(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 40;
}

int inkIn(const QImage &image, const QRect &area)
{
    int count = 0;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += isInk(image, x, y);
    return count;
}

// Ink outside every one of `areas`.
int strayInk(const QImage &image, const std::vector<QRect> &areas)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!isInk(image, x, y))
                continue;
            const QPoint pt(x, y);
            count += std::none_of(areas.begin(), areas.end(), [&](const QRect &a) { return a.contains(pt); });
        }
    return count;
}

QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The pixels a slot may touch: its rectangle, one pixel more for antialiasing.
QRect slotArea(const Kit::Slot &slot, const QRectF &frame, qint64 resizing)
{
    return Kit::slotRectInFrame(slot, frame, resizing).toAlignedRect().adjusted(-1, -1, 1, 1);
}

void addStyleRows()
{
    QTest::addColumn<Style>("style");
    for (const Kit::StyleRow &row : Kit::styles())
        QTest::newRow(row.timeFont) << row.style;
}

} // namespace

// The nineteen time styles of the digital clock, their table and the fitting
// of the design canvas.
class TestDigitalTimeDrawKit : public QObject
{
    Q_OBJECT

private slots:
    // The time settings offer every style once, in the clock font lists'
    // order, not the style table's.
    void timeFontsInTheSettingsOrder()
    {
        QCOMPARE(Kit::timeFonts().join(QLatin1Char('|')),
                 QStringLiteral("AvenirNext-UltraLight|AvenirNext-Regular|BurnstownDam-Regular|Copperplate|Dotness|"
                                "DS-Digital|HelveticaNeue|HelveticaNeue-Thin|HemiHeadRg-BoldItalic|Herculanum|"
                                "Impact|Johanna|MisterVampire|PrinceValiant|Raanana|RaananaBold|"
                                "WorldofWater-Regular|Xirod-Regular|ZeroHour-Regular"));
        for (const QString &font : Kit::timeFonts())
            QCOMPARE(QString::fromLatin1(Kit::row(Kit::styleFor(font)).timeFont), font);
    }

    // Exact, case-sensitive match on the setting value; anything else is
    // HelveticaNeue, including the date font's "DS-DIGITAL".
    void styleForSetting_data()
    {
        QTest::addColumn<QString>("timeFont");
        QTest::addColumn<Style>("style");
        for (const Kit::StyleRow &row : Kit::styles())
            QTest::newRow(row.timeFont) << QString::fromLatin1(row.timeFont) << row.style;
        QTest::newRow("Johanna is the Johana style") << QStringLiteral("Johanna") << Style::Johana;
        QTest::newRow("MisterVampire") << QStringLiteral("MisterVampire") << Style::MSVampire;
        QTest::newRow("the style word is no setting") << QStringLiteral("Johana") << Style::HelveticaNeue;
        QTest::newRow("font name of Dotness is no setting") << QStringLiteral("DotNess") << Style::HelveticaNeue;
        QTest::newRow("other case") << QStringLiteral("DS-DIGITAL") << Style::HelveticaNeue;
        QTest::newRow("trailing blank") << QStringLiteral("Impact ") << Style::HelveticaNeue;
        QTest::newRow("empty") << QString() << Style::HelveticaNeue;
        QTest::newRow("unknown") << QStringLiteral("Webdings") << Style::HelveticaNeue;
    }
    void styleForSetting()
    {
        QFETCH(QString, timeFont);
        QFETCH(Style, style);
        QCOMPARE(Kit::styleFor(timeFont), style);
    }

    // The table lists each style once, in its own order, and every font it
    // asks for has a stand-in here, so no style falls back to the system sans.
    void everyStyleHasItsOwnRowAndFont()
    {
        QCOMPARE(int(Kit::styles().size()), Kit::styleCount);
        for (int i = 0; i < Kit::styleCount; ++i) {
            const Kit::StyleRow &row = Kit::styles()[size_t(i)];
            QCOMPARE(int(row.style), i);
            QCOMPARE(&Kit::row(row.style), &row);
            QVERIFY2(FontResolver::hasFont(QString::fromLatin1(row.fontName)), row.fontName);
        }
        QCOMPARE(QString::fromLatin1(Kit::row(Style::Dotness).timeFont), QStringLiteral("Dotness"));
        QCOMPARE(QString::fromLatin1(Kit::row(Style::Dotness).fontName), QStringLiteral("DotNess"));
        QCOMPARE(QString::fromLatin1(Kit::row(Style::Johana).fontName), QStringLiteral("Johanna"));
    }

    void resizingRect_data()
    {
        QTest::addColumn<Behaviour>("behaviour");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QRectF>("expected");
        const QRectF canvas = Kit::canvas();
        for (Behaviour b : {Behaviour::AspectFit, Behaviour::AspectFill, Behaviour::Stretch, Behaviour::Center}) {
            QTest::addRow("canvas itself, %d", int(b)) << b << canvas << canvas;
            QTest::addRow("zero rect, %d", int(b)) << b << QRectF() << canvas;
        }
        QTest::newRow("stretch doubles the width") << Behaviour::Stretch << QRectF(0, 0, 506, 83)
                                                  << QRectF(0, 0, 506, 83);
        QTest::newRow("fit keeps scale 1, centred") << Behaviour::AspectFit << QRectF(10, 0, 506, 83)
                                                    << QRectF(136.5, 0, 253, 83);
        QTest::newRow("fill scales by 2, past the frame") << Behaviour::AspectFill << QRectF(0, 0, 253, 166)
                                                          << QRectF(-126.5, 0, 506, 166);
        QTest::newRow("center, unscaled") << Behaviour::Center << QRectF(0, 0, 100, 100)
                                          << QRectF(-76.5, 8.5, 253, 83);
        QTest::newRow("fit, height bound") << Behaviour::AspectFit << QRectF(0, 0, 1000, 166)
                                           << QRectF(247, 0, 506, 166);
    }
    void resizingRect()
    {
        QFETCH(Behaviour, behaviour);
        QFETCH(QRectF, target);
        QFETCH(QRectF, expected);
        QCOMPARE(Kit::resizingRect(behaviour, Kit::canvas(), target), expected);
    }

    // Stretched to twice the canvas at an offset: the three texts land in
    // their own slots, nothing leaves them, and the painter comes back as it
    // was given.
    void drawsEachTextInItsSlotOnly_data() { addStyleRows(); }
    void drawsEachTextInItsSlotOnly()
    {
        QFETCH(Style, style);
        const QRectF frame(kMargin, kMargin / 2, 506, 166);
        const Kit::StyleRow &row = Kit::row(style);

        const QImage time = drawn(style, frame, 2, kTime, kBlank, kBlank);
        const QImage amPm = drawn(style, frame, 2, QString(), kAmPm, kBlank);
        const QImage seconds = drawn(style, frame, 2, QString(), kBlank, kSeconds);
        const QImage all = drawn(style, frame, 2, kTime, kAmPm, kSeconds);

        const QRect timeArea = slotArea(row.time, frame, 2);
        const QRect amPmArea = slotArea(row.amPm, frame, 2);
        const QRect secondsArea = slotArea(row.seconds, frame, 2);
        // Enough ink to read: a few glyph strokes, not a stray pixel.
        QVERIFY2(inkIn(time, timeArea) > 200, "time");
        QVERIFY2(inkIn(amPm, amPmArea) > 10, "AM/PM");
        QVERIFY2(inkIn(seconds, secondsArea) > 20, "seconds");
        QCOMPARE(strayInk(time, {timeArea}), 0);
        QCOMPARE(strayInk(amPm, {amPmArea}), 0);
        QCOMPARE(strayInk(seconds, {secondsArea}), 0);
        QCOMPARE(strayInk(all, {frame.toAlignedRect()}), 0);

        QImage image = blankImage(all.width(), all.height());
        QPainter p(&image);
        p.translate(3, 4);
        p.setClipRect(QRect(0, 0, 700, 300));
        p.setPen(Qt::red);
        const QTransform transform = p.transform();
        Kit::drawStyle(p, style, frame, 2, kTime, kAmPm, kSeconds, Qt::white);
        QCOMPARE(p.transform(), transform);
        QCOMPARE(p.clipBoundingRect(), QRectF(0, 0, 700, 300));
        QCOMPARE(p.pen().color(), QColor(Qt::red));
    }

    // The fonts drawn are stand-ins for the designed ones: the usual time is
    // drawn whole, inside its slot, and ends before the seconds and the
    // marker begin, as the designed faces do.
    void usualTimeFitsUncut_data() { addStyleRows(); }
    void usualTimeFitsUncut()
    {
        QFETCH(Style, style);
        const QRectF frame(0, 0, 506, 166);
        const Kit::StyleRow &row = Kit::row(style);
        for (const QString &time : {QStringLiteral("10:08"), QStringLiteral("00:00"), QStringLiteral("23:48")}) {
            const QRect ink = inkBounds(drawn(style, frame, 2, time, kBlank, kBlank));
            const QRectF slot = Kit::slotRectInFrame(row.time, frame, 2);
            // Not cut: clear of the slot's edges, where the clip would cut.
            QVERIFY2(ink.top() > slot.top() + 0.5 && ink.bottom() < slot.bottom() - 1.5,
                     qPrintable(time));
            const qreal others = std::min(Kit::slotRectInFrame(row.seconds, frame, 2).left(),
                                          Kit::slotRectInFrame(row.amPm, frame, 2).left());
            QVERIFY2(ink.right() < std::min(slot.right(), others > slot.left() ? others : slot.right()),
                     qPrintable(time));
        }
    }

    // Two blanks for the marker and the seconds draw nothing, and the time
    // neither moves nor changes when they are there.
    void blanksDrawNothingAndTheTimeStays_data() { addStyleRows(); }
    void blanksDrawNothingAndTheTimeStays()
    {
        QFETCH(Style, style);
        const QRectF frame(0, 0, 253, 83);
        const QImage timeOnly = drawn(style, frame, 2, kTime, kBlank, kBlank);
        const QImage others = drawn(style, frame, 2, QString(), kAmPm, kSeconds);
        const QImage all = drawn(style, frame, 2, kTime, kAmPm, kSeconds);
        QCOMPARE(inkBounds(drawn(style, frame, 2, QString(), kBlank, kBlank)), QRect());
        for (int y = 0; y < all.height(); ++y)
            for (int x = 0; x < all.width(); ++x)
                if (qAlpha(others.pixel(x, y)) == 0 && all.pixel(x, y) != timeOnly.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("time differs at %1, %2").arg(x).arg(y)));
    }

    // Text scales with the canvas: stretch doubles every glyph's width and
    // keeps its height.
    void stretchWidensTheGlyphs()
    {
        const QRect normal = inkBounds(drawn(Style::HelveticaNeue, QRectF(0, 0, 253, 83), 2, kTime, kBlank, kBlank));
        const QRect wide = inkBounds(drawn(Style::HelveticaNeue, QRectF(0, 0, 506, 83), 2, kTime, kBlank, kBlank));
        QVERIFY(!normal.isEmpty());
        QVERIFY2(qAbs(wide.width() - 2 * normal.width()) <= 3,
                 qPrintable(QStringLiteral("%1 vs %2").arg(wide.width()).arg(normal.width())));
        QVERIFY(qAbs(wide.height() - normal.height()) <= 1);
        QVERIFY(qAbs(wide.left() - 2 * normal.left()) <= 2);
        QVERIFY(qAbs(wide.top() - normal.top()) <= 1);
    }

    // The kit cuts only at a slot's edge: row 1's seconds run past the
    // canvas edge (253) up to their slot's edge (286).
    void clipsAtTheSlotNotTheCanvas()
    {
        const QImage image = drawn(Style::ZeroHour, Kit::canvas(), 0, QString(), kBlank,
                                   QStringLiteral("88888888"), QSize(330, 83));
        QVERIFY(inkIn(image, QRect(254, 0, 30, 83)) > 0);
        QCOMPARE(inkIn(image, QRect(287, 0, 43, 83)), 0);
    }

    // A time too wide for its slot wraps at the slot's width in the style's
    // size and is clipped to the slot, centred as a block.
    void wideTimeWrapsInsideItsSlot()
    {
        const QRectF frame(0, 0, 506, 166);
        const Kit::StyleRow &row = Kit::row(Style::HelveticaNeue);
        const QRect oneLine = inkBounds(drawn(Style::HelveticaNeue, frame, 2, kTime, kBlank, kBlank));
        const QImage wrapped = drawn(Style::HelveticaNeue, frame, 2, QStringLiteral("10:08:10:08:10:08"), kBlank, kBlank);
        const QRect bounds = inkBounds(wrapped);
        QCOMPARE(strayInk(wrapped, {slotArea(row.time, frame, 2)}), 0);
        // Not one clipped line: the block of lines is centred, so the glyphs
        // sit elsewhere than a single line's, and start at the slot's left.
        QVERIFY(!bounds.isEmpty());
        QVERIFY(bounds.top() != oneLine.top() || bounds.bottom() != oneLine.bottom());
        QVERIFY(qAbs(bounds.left() - oneLine.left()) <= 2);
    }

    // Styles that share a layout put their texts in the same slots and differ
    // in the glyphs alone.
    void pairedStylesDifferInGlyphsOnly_data()
    {
        QTest::addColumn<Style>("first");
        QTest::addColumn<Style>("second");
        QTest::newRow("Raanana") << Style::RaananaBold << Style::Raanana;
        QTest::newRow("AvenirNext") << Style::AvenirNextUltralight << Style::AvenirNextRegular;
        QTest::newRow("HelveticaNeue") << Style::HelveticaNeue << Style::HelveticaNeueThin;
    }
    void pairedStylesDifferInGlyphsOnly()
    {
        QFETCH(Style, first);
        QFETCH(Style, second);
        const Kit::StyleRow &a = Kit::row(first), &b = Kit::row(second);
        QCOMPARE(a.time.rect, b.time.rect);
        QCOMPARE(a.seconds.rect, b.seconds.rect);
        QCOMPARE(a.amPm.rect, b.amPm.rect);
        QVERIFY(drawn(first, Kit::canvas(), 2, kTime, kAmPm, kSeconds)
                != drawn(second, Kit::canvas(), 2, kTime, kAmPm, kSeconds));
    }

    // A slot cache draws what the kit draws without one, and lays a slot out
    // again only when its text changed.
    void cachedSlotsDrawAlikeAndLayOutOncePerText_data() { addStyleRows(); }
    void cachedSlotsDrawAlikeAndLayOutOncePerText()
    {
        QFETCH(Style, style);
        const QRectF frame(0, 0, 506, 166);
        Kit::SlotCache cache;
        const auto cached = [&](const QString &seconds) {
            QImage image = blankImage(int(frame.right()) + kMargin, int(frame.bottom()) + kMargin);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            Kit::drawStyle(p, style, frame, 2, kTime, kAmPm, seconds, Qt::white, cache);
            return image;
        };
        QVERIFY(cached(kSeconds) == drawn(style, frame, 2, kTime, kAmPm, kSeconds));
        QCOMPARE(cache.layouts, 3);
        QVERIFY(cached(kSeconds) == drawn(style, frame, 2, kTime, kAmPm, kSeconds));
        QCOMPARE(cache.layouts, 3);
        const QString next = QStringLiteral("43");
        QVERIFY(cached(next) == drawn(style, frame, 2, kTime, kAmPm, next));
        QCOMPARE(cache.layouts, 4);
    }

    // With a cache, a slot the clip leaves out is neither laid out nor drawn,
    // and the slots inside come out as without a clip; another style lays
    // every slot out again.
    void cachedSlotsOutsideTheClipAreSkipped()
    {
        const QRectF frame = Kit::canvas();
        const QImage whole = drawn(Style::HelveticaNeue, frame, 2, kTime, kAmPm, kSeconds);
        // Left of the seconds and the marker: the time's slot alone.
        const QRect timeOnly(75, 0, 104, 83);
        Kit::SlotCache cache;
        const auto clipped = [&](Style style, const QRect &clip) {
            QImage image = blankImage(whole.width(), whole.height());
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            if (!clip.isNull())
                p.setClipRect(clip);
            Kit::drawStyle(p, style, frame, 2, kTime, kAmPm, kSeconds, Qt::white, cache);
            return image;
        };
        QCOMPARE(clipped(Style::HelveticaNeue, QRect(260, 90, 20, 20)), blankImage(whole.width(), whole.height()));
        QCOMPARE(cache.layouts, 0);
        QVERIFY(clipped(Style::HelveticaNeue, timeOnly).copy(timeOnly) == whole.copy(timeOnly));
        QCOMPARE(cache.layouts, 1);
        QVERIFY(clipped(Style::HelveticaNeue, QRect()) == whole);
        QCOMPARE(cache.layouts, 3);
        QVERIFY(clipped(Style::Impact, QRect()) == drawn(Style::Impact, frame, 2, kTime, kAmPm, kSeconds));
        QCOMPARE(cache.layouts, 6);
    }

    // The named methods are the table's styles.
    void namedMethodsDrawTheirStyle()
    {
        using Method = void (*)(QPainter &, const QRectF &, qint64, const QString &, const QString &,
                                const QString &, const QColor &);
        const std::vector<std::pair<Method, Style>> methods = {
            {&Kit::drawZeroHourTimeWithFrame, Style::ZeroHour},
            {&Kit::drawXirodTimeWithFrame, Style::Xirod},
            {&Kit::drawWorldOfWaterTimeWithFrame, Style::WorldOfWater},
            {&Kit::drawRaananaBoldTimeWithFrame, Style::RaananaBold},
            {&Kit::drawRaananaTimeWithFrame, Style::Raanana},
            {&Kit::drawPrinceValiantTimeWithFrame, Style::PrinceValiant},
            {&Kit::drawMSVampireTimeWithFrame, Style::MSVampire},
            {&Kit::drawJohanaTimeWithFrame, Style::Johana},
            {&Kit::drawImpactTimeWithFrame, Style::Impact},
            {&Kit::drawHerculanumTimeWithFrame, Style::Herculanum},
            {&Kit::drawHemiHeadTimeWithFrame, Style::HemiHead},
            {&Kit::drawDSDigitalTimeWithFrame, Style::DSDigital},
            {&Kit::drawDotnessTimeWithFrame, Style::Dotness},
            {&Kit::drawCopperplateTimeWithFrame, Style::Copperplate},
            {&Kit::drawBurnsTownTimeWithFrame, Style::BurnsTown},
            {&Kit::drawAvenirNextUltralightTimeWithFrame, Style::AvenirNextUltralight},
            {&Kit::drawAvenirNextRegularTimeWithFrame, Style::AvenirNextRegular},
            {&Kit::drawHelveticaNeueTimeWithFrame, Style::HelveticaNeue},
            {&Kit::drawHelveticaNeueThinTimeWithFrame, Style::HelveticaNeueThin},
        };
        QCOMPARE(int(methods.size()), Kit::styleCount);
        for (const auto &[method, style] : methods) {
            QImage image = blankImage(293, 123);
            {
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                method(p, QRectF(0, 0, 253, 83), 2, kTime, kAmPm, kSeconds, Qt::white);
            }
            QVERIFY2(image == drawn(style, QRectF(0, 0, 253, 83), 2, kTime, kAmPm, kSeconds),
                     Kit::row(style).timeFont);
        }
    }
};

TEMPELO_TEST_MAIN(TestDigitalTimeDrawKit)

} // namespace tst_DigitalTimeDrawKit

#include "tst_DigitalTimeDrawKit.moc"
