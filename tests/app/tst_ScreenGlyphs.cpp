#include "ScreenGlyphs.h"
#include "TestMain.h"

#include "core/ColorHelpers.h"
#include "preferences/sketch/SketchDrawing.h"

#include <QPainter>
#include <QPainterPath>

namespace tst_ScreenGlyphs {

using tempelo_test::textOnItsGlow;

namespace {

// A line of text on a page, as a sketch paints a chosen part: glowing in
// `glow` when valid, on a flat band of `band` (short of the edges) when
// valid.
QImage picture(const QColor &page, const QColor &ink, const QColor &glow, const QColor &band)
{
    QImage image(160, 40, QImage::Format_RGB32);
    image.fill(page);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (band.isValid())
        p.fillRect(image.rect().adjusted(4, 5, -4, -5), band);
    QFont font;
    font.setPixelSize(16);
    font.setBold(true);
    QPainterPath text;
    text.addText(QPointF(12, 26), font, QStringLiteral("Next 17:32"));
    SketchDrawing::fillWithGlow(p, text, ink, {glow.isValid() ? glow : ink, 5}, glow.isValid());
    return image;
}

} // namespace

class TestScreenGlyphs : public QObject
{
    Q_OBJECT

private slots:
    // What the reader takes for a text's ground: the glow beside its strokes
    // where one fills the area, and nothing of its own where the area holds
    // a flat band or a plain text (those read as they always did).
    void aTextReadsOnItsOwnGlow_data()
    {
        QTest::addColumn<QColor>("page");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("glow");
        QTest::addColumn<QColor>("band");
        QTest::addColumn<bool>("onGlow");
        // Whether it reads on its glow (rows without one are not read here).
        QTest::addColumn<bool>("reads");
        const QColor none;
        // Dark blue on a light page reads on its glow too.
        QTest::newRow("dark ink glowing on a light page")
            << QColor("#f2f2f5") << QColor("#0062b8") << QColor("#00b2ff") << none << true << true;
        // Reads on the page past its glow (4.7), not on the glow beside it.
        QTest::newRow("ink that reads only past its glow")
            << QColor("#f2f2f5") << QColor("#006ad2") << QColor("#00b2ff") << none << true << false;
        QTest::newRow("light ink glowing on a dark page")
            << QColor("#0a101c") << QColor("#00ccb3") << QColor("#00ccb3") << none << true << true;
        // A lit row: the band round the text is no glow of it.
        QTest::newRow("text on a flat band") << QColor("#f2f2f5") << QColor("#303030") << none << QColor("#8fa0b0")
                                             << false << false;
        QTest::newRow("text with no glow") << QColor("#f2f2f5") << QColor("#0062b8") << none << none << false << false;
    }
    void aTextReadsOnItsOwnGlow()
    {
        QFETCH(QColor, page);
        QFETCH(QColor, ink);
        QFETCH(QColor, glow);
        QFETCH(QColor, band);
        QFETCH(bool, onGlow);
        QFETCH(bool, reads);
        const QImage image = picture(page, ink, glow, band);
        const std::optional<tempelo_test::Glyph> read = textOnItsGlow(image, image.rect());
        QCOMPARE(read.has_value(), onGlow);
        if (!onGlow)
            return;
        QCOMPARE(read->core, ink);
        // Its ground is the glow beside it, not the page past it.
        QVERIFY2(tempelo_test::glyphs_detail::channelDistance(read->ground.rgb(), page.rgb()) > 10,
                 qPrintable(read->ground.name()));
        QVERIFY(read->contrast < contrastRatio(ink, page));
        QVERIFY2((read->contrast >= 4.5) == reads, qPrintable(QString::number(read->contrast)));
    }
};

TEMPELO_TEST_MAIN(TestScreenGlyphs)

} // namespace tst_ScreenGlyphs

#include "tst_ScreenGlyphs.moc"
