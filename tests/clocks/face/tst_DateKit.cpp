/*
 * Draws date captions into 450 by 450 images and judges them by the alpha of their pixels. A test
 * names a drawing function, render() finds it in the operations() table and runs it on a
 * transparent image, and inkBounds() or inkInRow() measures what was painted. The date sizes are
 * settings that outlive a single test, so init() puts both back to 20 before a test function or
 * data row runs. Design boxes count y upward and images count it downward, so heights are turned
 * over before they are compared.
 */
#include "TestMain.h"

#include "clocks/face/DateKit.h"
#include "settings/AnalogClockPreferences.h"
#include "settings/BendClockPreferences.h"

#include <QImage>
#include <QPainter>

#include <functional>

namespace tst_DateKit {

namespace {

using Draw = std::function<void(QPainter &, const QColor &, const QString &, const QString &)>;

// Built on the first call and kept from then on, so the returned reference stays good. The keys
// must match the names in the data rows to the letter.
const QHash<QString, Draw> &operations()
{
    static const QHash<QString, Draw> table{
        {"drawAnalogDay", DateKit::drawAnalogDay},     {"drawAnalogMonth", DateKit::drawAnalogMonth},
        {"drawAnalogYear", DateKit::drawAnalogYear},   {"drawBendDay", DateKit::drawBendDay},
        {"drawBendMonth", DateKit::drawBendMonth},     {"drawBendYear", DateKit::drawBendYear},
        {"drawCenteredDay", DateKit::drawCenteredDay}, {"drawCenteredMonth", DateKit::drawCenteredMonth},
        {"drawCenteredYear", DateKit::drawCenteredYear},
    };
    return table;
}

QImage blank()
{
    QImage image(450, 450, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with arbitrary pixels, which would count as ink without this fill.
    image.fill(Qt::transparent);
    return image;
}

QImage render(const QString &operation, const QString &text, const QString &font = "HelveticaNeue-Light")
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // value() gives an empty std::function for a name that is not in the table, and calling that
    // throws std::bad_function_call.
    operations().value(operation)(p, Qt::black, font, text);
    return image;
}

// Bounding box of every pixel with any ink, in image (y-down) coordinates.
QRect inkBounds(const QImage &image)
{
    // Starts as a null rectangle, which adds nothing to a union. An image without ink therefore
    // gives an empty result, and callers can test for that.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Counts only pixels with alpha above 64, so the faint rim of antialiased glyphs does not make a
// gap between captions look inked. inkBounds() is stricter and takes any alpha above 0.
int inkInRow(const QImage &image, int y)
{
    int n = 0;
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
        n += qAlpha(line[x]) > 64 ? 1 : 0;
    return n;
}

// Writes nothing unless TEMPELO_SAVE_RENDERS names a directory. The directory must exist already,
// since QImage::save() does not create one, and a failed save does not fail the test.
void saveForViewing(const QImage &image, const QString &name)
{
    const QString dir = qEnvironmentVariable("TEMPELO_SAVE_RENDERS");
    if (!dir.isEmpty())
        image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class TestDateKit : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        AnalogClockPreferences::setDateSize(20);
        BendClockPreferences::setDateSize(20);
    }

    void eachCaptionSitsCentredInItsBox_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QRectF>("designBox");
        QTest::addColumn<QString>("text");
        // The analog and bend rows share the placed boxes: the two clock types differ in their
        // size setting, not in where the captions go.
        QTest::newRow("analog day") << "drawAnalogDay" << DateKit::placedDayBox << "Tue 07";
        QTest::newRow("analog month") << "drawAnalogMonth" << DateKit::placedMonthBox << "September";
        QTest::newRow("analog year") << "drawAnalogYear" << DateKit::placedYearBox << "2024";
        QTest::newRow("bend day") << "drawBendDay" << DateKit::placedDayBox << "Sun 31";
        QTest::newRow("bend month") << "drawBendMonth" << DateKit::placedMonthBox << "May";
        QTest::newRow("bend year") << "drawBendYear" << DateKit::placedYearBox << "1999";
        QTest::newRow("centred day") << "drawCenteredDay" << DateKit::centeredDayBox << "Mon 01";
        QTest::newRow("centred month") << "drawCenteredMonth" << DateKit::centeredMonthBox << "February";
        QTest::newRow("centred year") << "drawCenteredYear" << DateKit::centeredYearBox << "2025";
    }

    void eachCaptionSitsCentredInItsBox()
    {
        QFETCH(QString, operation);
        QFETCH(QRectF, designBox);
        QFETCH(QString, text);
        const QImage image = render(operation, text);
        // Turning this into a QRectF below keeps the full width of the pixels, so its centre is
        // exact: ink in columns 100 to 109 has its centre at 105.0, where QRect::center() would
        // round to 104.
        const QRect ink = inkBounds(image);
        const QRectF box = DateKit::painterRect(designBox);
        QVERIFY2(!ink.isEmpty(), "no ink");
        QVERIFY2(box.adjusted(-1, -1, 1, 1).contains(QRectF(ink)), "ink outside the caption box");
        QVERIFY(std::abs(QRectF(ink).center().x() - box.center().x()) <= 2.0);
        // Glyphs sit a little above the middle of their line; a flipped box
        // would put them far off.
        QVERIFY2(std::abs(QRectF(ink).center().y() - box.center().y()) <= 6.0,
                 qPrintable(QStringLiteral("ink centre %1, box centre %2")
                                .arg(QRectF(ink).center().y())
                                .arg(box.center().y())));
    }

    void captionsTogether()
    {
        // This first picture is only for looking at. Its opaque background would count as ink in
        // every row, so the checks below use a second, transparent one.
        QImage image = blank();
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.fillRect(QRectF(0, 0, 450, 450), QColor(250, 250, 245));
            DateKit::drawAnalogDay(p, QColor(200, 40, 40), "HelveticaNeue-Light", "Tue 07");
            DateKit::drawAnalogMonth(p, QColor(40, 40, 200), "HelveticaNeue-Light", "September");
            DateKit::drawAnalogYear(p, QColor(40, 140, 40), "HelveticaNeue-Light", "2024");
            DateKit::drawCenteredDay(p, Qt::black, "HelveticaNeue", "Tue 07");
            DateKit::drawCenteredMonth(p, Qt::black, "HelveticaNeue", "September");
            DateKit::drawCenteredYear(p, Qt::black, "HelveticaNeue", "2024");
        }
        saveForViewing(image, "datekit_layouts");
        // Three centred captions stand 25 units apart, day on top.
        QImage centred = blank();
        {
            QPainter p(&centred);
            DateKit::drawCenteredDay(p, Qt::black, "HelveticaNeue", "Tue 07");
            DateKit::drawCenteredMonth(p, Qt::black, "HelveticaNeue", "Sep");
            DateKit::drawCenteredYear(p, Qt::black, "HelveticaNeue", "2024");
        }
        // Rows 194, 219 and 244 lie 3 units above y = 253, 228 and 203 and must cross the day,
        // month and year. Rows 210 and 235 fall between them and must be empty, so captions that
        // drift or run together fail.
        QVERIFY(inkInRow(centred, 450 - 253 - 3) > 0);
        QVERIFY(inkInRow(centred, 450 - 228 - 3) > 0);
        QVERIFY(inkInRow(centred, 450 - 203 - 3) > 0);
        QCOMPARE(inkInRow(centred, 450 - 240), 0);
        QCOMPARE(inkInRow(centred, 450 - 215), 0);
    }

    // The placed size follows the clock's own setting at each draw; the
    // centred layout ignores it.
    void sizeComesFromTheClockType()
    {
        AnalogClockPreferences::setDateSize(40);
        BendClockPreferences::setDateSize(12);
        const int analog = inkBounds(render("drawAnalogYear", "2024")).height();
        const int bend = inkBounds(render("drawBendYear", "2024")).height();
        const int centred = inkBounds(render("drawCenteredYear", "2024")).height();
        // The sizes 40 and 12 are in a ratio of about 3.3, so asking for more than 2 leaves room
        // for rounding to whole pixels.
        QVERIFY2(analog > 2 * bend, qPrintable(QStringLiteral("%1 vs %2").arg(analog).arg(bend)));

        // Changing the setting after a draw shows that the size is read anew: a value kept from
        // the first draw would give the same height again.
        AnalogClockPreferences::setDateSize(20);
        QVERIFY(inkBounds(render("drawAnalogYear", "2024")).height() < analog);
        QCOMPARE(inkBounds(render("drawCenteredYear", "2024")).height(), centred);
    }

    void oversizedTextIsClippedAtTheBox()
    {
        // At size 60 the text is far too large for the box, so the ink has to be cut at its top
        // and bottom edges.
        AnalogClockPreferences::setDateSize(60);
        const QImage image = render("drawAnalogMonth", "September September");
        saveForViewing(image, "datekit_clipped");
        const QRect ink = inkBounds(image);
        // Box rows 95..157 upward are image rows 293..355 downward.
        QCOMPARE(ink.top(), 293);
        // QRect::bottom() is the last row inside: 293 plus 62 rows, less 1, is 354.
        QCOMPARE(ink.bottom(), 354);
        // A word wider than the box breaks inside the box instead of running out.
        QVERIFY(ink.left() >= 115 && ink.right() < 335);
        // Fails only if the ink comes within two pixels of both sides at once, as a word cut off
        // left and right would.
        QVERIFY(ink.left() > 116 || ink.right() < 334);
    }

    void textIsUpright()
    {
        AnalogClockPreferences::setDateSize(60);
        const QImage image = render("drawAnalogYear", "T");
        const QRect ink = inkBounds(image);
        // The bar of the T must be at the top, over three times as wide as the stem at the foot.
        // Measuring two rows in avoids the soft outermost rows; a picture upside down would
        // reverse the comparison.
        QVERIFY(inkInRow(image, ink.top() + 2) > 3 * inkInRow(image, ink.bottom() - 2));
    }

    void unknownFontFallsBackToThin()
    {
        const QImage unknown = render("drawAnalogMonth", "October", "NoSuchFont-Regular");
        const QImage thin = render("drawAnalogMonth", "October", "HelveticaNeue-Thin");
        const QImage other = render("drawAnalogMonth", "October", "HelveticaNeue-Bold");
        QVERIFY(!inkBounds(unknown).isEmpty());
        QCOMPARE(unknown, thin);
        // Without this, the match above would also pass if every font name led to the same face.
        QVERIFY(unknown != other);
    }

    void emptyTextDrawsNothing()
    {
        // One placed and one centred caption, compared with an untouched image pixel for pixel.
        QCOMPARE(render("drawAnalogDay", QString()), blank());
        QCOMPARE(render("drawCenteredMonth", QString()), blank());
    }
};

TEMPELO_TEST_MAIN(TestDateKit)

} // namespace tst_DateKit

#include "tst_DateKit.moc"
