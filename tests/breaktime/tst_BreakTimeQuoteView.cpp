/*
 * Checks how the quote view places its box and picks a font size, by drawing it off screen and
 * reading the pixels. rendered draws onto a transparent image, so alpha tells the box from its
 * surroundings, and textBounds finds the letters by their brightness. The fitting tests compare
 * the size the view chose with the height that wrappedTextHeight measures for it. Each test that
 * draws builds its own view and needs no window on the screen.
 */
#include "TestMain.h"

#include "breaktime/BreakTimeQuoteView.h"

#include <QFontMetricsF>
#include <QImage>

namespace tst_BreakTimeQuoteView {

namespace {

QImage rendered(BreakTimeQuoteView &view)
{
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawWindowBackground is left out of the flags, so pixels the view does not paint itself keep
    // alpha 0.
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// All three channels must be bright, which leaves out the black box and the faint outer pixels of
// smoothed letters.
bool isText(const QColor &c)
{
    return c.red() > 160 && c.green() > 160 && c.blue() > 160;
}

// Bounds of the text's pixels; empty when nothing white was drawn.
QRect textBounds(const QImage &image)
{
    // A null QRect united with another gives the other, so the first bright pixel starts the
    // bounds without a special case.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isText(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

const QString kShort = QStringLiteral("Kindness is the greatest wisdom.");
const QString kMedium = QStringLiteral("We cannot direct the wind but we can adjust the sails. "
                                       "More powerful than the will to win is the courage to begin.");
QString longText()
{
    return QStringLiteral("Breathe in slowly through your nose. Hold for 2 seconds, then exhale through "
                          "your mouth. Repeat several times. ")
        .repeated(8);
}

} // namespace

class TestBreakTimeQuoteView : public QObject
{
    Q_OBJECT

private slots:
    void boxCoversTheMiddleHalf()
    {
        BreakTimeQuoteView view;
        view.resize(600, 400);
        // The side margins are 50 each and the height is half the view's: 600 - 100 = 500 wide,
        // 400 / 2 = 200 high, starting at 400 / 4 = 100.
        QCOMPARE(view.boxRect(), QRectF(50, 100, 500, 200));
        const QImage image = rendered(view);
        const QColor inside = image.pixelColor(300, 200);
        QCOMPARE(inside.alpha(), 128);
        QCOMPARE(inside.red(), 0);
        QCOMPARE(image.pixelColor(300, 99).alpha(), 0);
        QCOMPARE(image.pixelColor(300, 301).alpha(), 0);
        QCOMPARE(image.pixelColor(49, 200).alpha(), 0);
        // Rounded corners of radius 15.
        QCOMPARE(image.pixelColor(51, 101).alpha(), 0);
        // (65, 115) is the centre of the corner's arc, 15 in from both edges, and is filled; (51,
        // 101) is about 19 away from it, beyond the radius.
        QCOMPARE(image.pixelColor(65, 115).alpha(), 128);

        view.resize(300, 200);
        QCOMPARE(view.boxRect(), QRectF(50, 50, 200, 100));
        // The two margins need more than this width, 90 - 100 = -10, so no box is left.
        view.resize(90, 200);
        QVERIFY(view.boxRect().isEmpty());
        QVERIFY(textBounds(rendered(view)).isEmpty());
    }

    // The largest size whose wrapped height stays within the box less its
    // padding and a point, with words too long for a line broken; the
    // letters keep clear of the box's edges on every side.
    void textFitsTheBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << kShort;
        QTest::newRow("medium") << kMedium;
        QTest::newRow("long") << longText();
        // Has no space to wrap at, so it can only fit by breaking inside the word.
        QTest::newRow("one long word") << QStringLiteral("x").repeated(400);
        QTest::newRow("lines") << QStringLiteral("one\ntwo\r\nthree\rfour");
    }
    void textFitsTheBox()
    {
        QFETCH(QString, text);
        BreakTimeQuoteView view;
        view.resize(800, 500);
        view.setQuote(text);
        const QRectF box = view.boxRect();
        const QRectF room = view.textRect();
        QVERIFY(box.contains(room));
        const int size = view.fittedFontSize();
        QVERIFY(size > 1);
        // Staying below the largest size keeps size + 1, tried below, within the sizes up to that
        // limit.
        QVERIFY(size < BreakTimeQuoteView::largestFontSize);
        QFont font = view.font();
        font.setPixelSize(size);
        QVERIFY(BreakTimeQuoteView::wrappedTextHeight(text, font, room.width()) <= room.height() - 1);
        font.setPixelSize(size + 1);
        QVERIFY(BreakTimeQuoteView::wrappedTextHeight(text, font, room.width()) > room.height() - 1);

        const QRect ink = textBounds(rendered(view));
        QVERIFY(!ink.isEmpty());
        // Clear of the edges by more than a stroke, on every side.
        QVERIFY2(box.adjusted(8, 8, -8, -8).contains(QRectF(ink)),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5,%6 %7x%8")
                                .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                                .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        // Centred: as much room on the left as on the right of the widest
        // line, give or take the glyphs' side bearings.
        const qreal leftRoom = ink.left() - box.left();
        // QRect::right() is the last pixel inside, while QRectF::right() is the edge itself, hence
        // the 1. Ink from 100 to 699 in a box from 50 to 750 leaves 50 on the left and 750 - 699 -
        // 1 = 50 on the right.
        const qreal rightRoom = box.right() - ink.right() - 1;
        QVERIFY2(std::abs(leftRoom - rightRoom) <= 3 + size / 10,
                 qPrintable(QStringLiteral("%1 left, %2 right").arg(leftRoom).arg(rightRoom)));
    }

    void longerTextGetsASmallerFont()
    {
        BreakTimeQuoteView view;
        view.resize(800, 500);
        view.setQuote(kShort);
        const int shortSize = view.fittedFontSize();
        view.setQuote(kMedium);
        const int mediumSize = view.fittedFontSize();
        view.setQuote(longText());
        const int longSize = view.fittedFontSize();
        QVERIFY2(shortSize > mediumSize && mediumSize > longSize,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(shortSize).arg(mediumSize).arg(longSize)));
        // A larger view fits the same text larger.
        view.resize(1600, 1000);
        QVERIFY(view.fittedFontSize() > longSize);
    }

    void fittingLimits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("limit");
        QTest::addColumn<int>("size");
        // 1 is the smallest answer, given even when the text does not fit: neither a limit of 1
        // nor a negative one yields 0.
        QTest::newRow("too large even at 2") << kMedium << 100.0 << 1.0 << 1;
        QTest::newRow("no room at all") << kShort << 0.0 << -1.0 << 1;
        // Two letters in this much room get 15 rather than a huge size, so the result is not in
        // every case the largest size that fits.
        QTest::newRow("still fits at 400") << QStringLiteral("Hi") << 4000.0 << 4000.0 << 15;
    }
    void fittingLimits()
    {
        QFETCH(QString, text);
        QFETCH(qreal, width);
        QFETCH(qreal, limit);
        QFETCH(int, size);
        QCOMPARE(BreakTimeQuoteView::fitFontSize(text, QFont(), width, limit), size);
    }

    void emptyTextDrawsOnlyTheBox()
    {
        BreakTimeQuoteView view;
        view.resize(600, 400);
        view.setQuote(QStringLiteral("Everyone smiles in the same language."));
        QVERIFY(!textBounds(rendered(view)).isEmpty());
        view.setQuote(QString());
        // An empty text gives 0, which keeps it apart from 1, the size given to a text that has no
        // room.
        QCOMPARE(view.fittedFontSize(), 0);
        const QImage image = rendered(view);
        QVERIFY(textBounds(image).isEmpty());
        QCOMPARE(image.pixelColor(300, 200).alpha(), 128);
    }

    // Text from the network is never read as markup.
    void markupIsShownLiterally()
    {
        const QString markup = QStringLiteral("<b>1969</b> &amp; <img src=x>");
        BreakTimeQuoteView view;
        // Wide and low, so it stays on one line.
        view.resize(2000, 100);
        view.setQuote(markup);
        const int size = view.fittedFontSize();
        QFont font = view.font();
        font.setPixelSize(size);
        // Read as markup, the tags would vanish and the entity would shrink to one character,
        // making the ink much narrower than this advance. The tolerance of one font size covers
        // the side bearings at both ends.
        const qreal literal = QFontMetricsF(font).horizontalAdvance(markup);
        const QRect ink = textBounds(rendered(view));
        QVERIFY2(std::abs(ink.width() - literal) < size,
                 qPrintable(QStringLiteral("%1 vs %2").arg(ink.width()).arg(literal)));
    }
};

TEMPELO_TEST_MAIN(TestBreakTimeQuoteView)

} // namespace tst_BreakTimeQuoteView

#include "tst_BreakTimeQuoteView.moc"
