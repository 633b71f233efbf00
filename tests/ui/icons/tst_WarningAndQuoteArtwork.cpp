#include "TestMain.h"

#include "IconImages.h"

#include "ui/icons/WarningAndQuoteArtwork.h"

#include <QFontDatabase>
#include <QTextLayout>

namespace tst_WarningAndQuoteArtwork {

using icon_images::paint;
using icon_images::paintedBounds;

namespace {

const QString oneLine = QStringLiteral("Rest your eyes for a moment.");
const QString manyLines = QStringLiteral("Look away from the screen at something far off, and let your shoulders drop "
                                         "as you breathe.\nThen stand up and stretch.");
QString tallerThanTheBox()
{
    QStringList lines;
    for (int i = 1; i <= 30; ++i)
        lines << QStringLiteral("breathe in, breathe out %1").arg(i);
    return lines.join(QLatin1Char('\n'));
}

QString rect(const QRectF &r)
{
    return QStringLiteral("(%1, %2 %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestWarningAndQuoteArtwork : public QObject
{
    Q_OBJECT

private slots:
    // The artwork keeps the extents it is designed with (y up in the canvas).
    void signExtents_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QRectF>("triangle");
        QTest::addColumn<QRectF>("dot");
        QTest::newRow("filled") << true << QRectF(8.91, 3.08, 168.11 - 8.91, 148 - 3.08)
                                << QRectF(79.66, 24.28, 17.7, 17.51);
        QTest::newRow("outlined") << false << QRectF(18.63, 14.08, 154.39 - 18.63, 138 - 14.08)
                                  << QRectF(78.96, 31.35, 15.1, 14.98);
    }
    void signExtents()
    {
        QFETCH(bool, filled);
        QFETCH(QRectF, triangle);
        QFETCH(QRectF, dot);
        const QRectF t = WarningAndQuoteArtwork::triangle(filled).boundingRect();
        QVERIFY2(std::abs(t.left() - triangle.left()) < 1.5 && std::abs(t.right() - triangle.right()) < 1.5
                     && std::abs(t.top() - triangle.top()) < 0.01 && std::abs(t.bottom() - triangle.bottom()) < 1,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(t.left()).arg(t.top()).arg(t.right()).arg(t.bottom())));
        const QRectF mark = WarningAndQuoteArtwork::exclamationMark(filled).boundingRect();
        QCOMPARE(mark.bottom() > 105, true);
        QVERIFY(std::abs(mark.top() - dot.top()) < 0.01);
        QVERIFY(std::abs(mark.left() - dot.left()) < 0.01);
    }

    // Fitted into the frame: a half-size frame holds the whole sign at its
    // origin; a wide frame centres it.
    void fitsIntoTheFrame_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QRect>("within");
        QTest::newRow("half size at (10, 20)") << QRectF(10, 20, 88.5, 76) << QRect(10, 20, 89, 76);
        QTest::newRow("wide frame centres") << QRectF(0, 0, 354, 152) << QRect(88, 0, 178, 152);
    }
    void fitsIntoTheFrame()
    {
        QFETCH(QRectF, frame);
        QFETCH(QRect, within);
        const QImage image = paint(QSize(360, 180), [&](QPainter &p) {
            WarningAndQuoteArtwork::drawWarningFilled(p, frame, 0, Qt::yellow, Qt::black);
        });
        const QRect painted = paintedBounds(image, 40);
        QVERIFY2(within.contains(painted), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(painted.x()).arg(painted.y())
                                                          .arg(painted.width()).arg(painted.height())));
        QVERIFY(painted.width() > within.width() * 0.85);
    }

    // The outlined sign leaves the inside of its triangle alone; the filled
    // one paints it; both leave the painter as they found it.
    void outlinedLeavesTheInsideAlone()
    {
        const QPoint insideTriangle(60, 152 - 40);
        const auto draw = [&](bool filled) {
            QImage image(177, 152, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::blue);
            QPainter p(&image);
            const QTransform before = p.transform();
            if (filled)
                WarningAndQuoteArtwork::drawWarningFilled(p, QRectF(0, 0, 177, 152), 0, Qt::yellow, Qt::black);
            else
                WarningAndQuoteArtwork::drawWarning(p, QRectF(0, 0, 177, 152), 0, Qt::yellow, Qt::black);
            [&] { QCOMPARE(p.transform(), before); }();
            return image;
        };
        QCOMPARE(draw(false).pixelColor(insideTriangle), QColor(Qt::blue));
        QCOMPARE(draw(true).pixelColor(insideTriangle), QColor(Qt::yellow));
        // The dot sits below the bar in y-up artwork: low in the picture.
        QCOMPARE(draw(true).pixelColor(88, 152 - 33), QColor(Qt::black));
    }

    // Where the lines lie in the canvas (y up): centred one unit above the
    // middle, as tall as the wrapped text, past both edges alike when the
    // text needs more than the canvas.
    void quoteTextRect_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("one line") << oneLine << 1;
        QTest::newRow("wrapped and broken lines") << manyLines << 3;
        QTest::newRow("a word wider than the canvas wraps inside it") << QString(80, QLatin1Char('W')) << 2;
        QTest::newRow("taller than the box") << tallerThanTheBox() << 30;
    }
    void quoteTextRect()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        const QRectF one = WarningAndQuoteArtwork::quoteTextRect(oneLine);
        QVERIFY2(one.height() >= 17 && one.height() < 30, qPrintable(rect(one)));
        const QRectF r = WarningAndQuoteArtwork::quoteTextRect(text);
        QCOMPARE(r.left(), 0.0);
        QCOMPARE(r.width(), 532.0);
        QCOMPARE(r.center().y(), 237.0 / 2 + 1);
        if (lines == 2) // at least: the word is cut where it meets the edge
            QVERIFY2(r.height() > 1.5 * one.height(), qPrintable(rect(r)));
        else
            QVERIFY2(std::abs(r.height() - lines * one.height()) < 0.5, qPrintable(rect(r)));
        if (lines == 30) {
            // Cut at both edges, by the same amount but for the one-unit lift.
            const qreal belowBottom = -r.top(), aboveTop = r.bottom() - 237;
            QVERIFY(belowBottom > 100);
            QCOMPARE(aboveTop - belowBottom, 2.0);
        }
        QVERIFY(WarningAndQuoteArtwork::quoteTextRect(QString()).isEmpty());
    }

    // Drawn four times the design size, a line's ink lies where the same
    // line set at the block's place would put it: (237 - h) / 2 - 1 from
    // the top, one unit above the middle.
    void oneLineSitsOneUnitAboveTheMiddle()
    {
        constexpr qreal scale = 4;
        const QSize size(532 * scale, 237 * scale);
        const QImage drawn = paint(size, [](QPainter &p) {
            WarningAndQuoteArtwork::drawAQuote(p, QRectF(0, 0, 532 * scale, 237 * scale), 0, oneLine);
        });
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPixelSize(17);
        QTextLayout line(oneLine, font);
        line.setTextOption(QTextOption(Qt::AlignHCenter));
        line.beginLayout();
        QTextLine only = line.createLine();
        only.setLineWidth(532);
        line.endLayout();
        const qreal top = (237 - only.height()) / 2 - 1;
        const QImage expected = paint(size, [&](QPainter &p) {
            p.scale(scale, scale);
            p.setPen(Qt::white);
            line.draw(&p, QPointF(0, top));
        });
        const QRect drawnInk = paintedBounds(drawn, 40), expectedInk = paintedBounds(expected, 40);
        QVERIFY2(std::abs(drawnInk.top() - expectedInk.top()) <= 1
                     && std::abs(drawnInk.bottom() - expectedInk.bottom()) <= 1
                     && std::abs(drawnInk.left() - expectedInk.left()) <= 1,
                 qPrintable(rect(drawnInk) + rect(expectedInk)));
    }

    // The block as drawn: white, inside the canvas as the resizing places it
    // (fill runs past the frame: the text is cut at the canvas, not the
    // frame), lines centred, at the place quoteTextRect gives, scaled with
    // the canvas; nothing for an empty string; the painter as it was.
    void quoteBlock_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<int>("resizing");
        QTest::addColumn<QRectF>("placed");
        const QRectF design(18, 161, 532, 237), wide(18, 161, 1064, 237);
        QTest::newRow("one line") << oneLine << design << 0 << design;
        QTest::newRow("many lines") << manyLines << design << 0 << design;
        QTest::newRow("empty") << QString() << design << 0 << design;
        QTest::newRow("taller than the box") << tallerThanTheBox() << design << 0 << design;
        QTest::newRow("zero frame: design size at the origin") << oneLine << QRectF() << 2 << QRectF(0, 0, 532, 237);
        QTest::newRow("fit a wide frame") << manyLines << wide << 0 << QRectF(18 + 266, 161, 532, 237);
        QTest::newRow("fill a wide frame") << tallerThanTheBox() << wide << 1 << QRectF(18, 161 - 118.5, 1064, 474);
        QTest::newRow("stretch into a wide frame") << manyLines << wide << 2 << wide;
        QTest::newRow("centre in a small frame") << oneLine << QRectF(300, 200, 266, 118) << 3
                                                 << QRectF(300 + 133 - 266, 200 + 59 - 118.5, 532, 237);
    }
    void quoteBlock()
    {
        QFETCH(QString, text);
        QFETCH(QRectF, frame);
        QFETCH(int, resizing);
        QFETCH(QRectF, placed);
        const auto draw = [&](const QRectF &into, int how) {
            return paint(QSize(1100, 560), [&](QPainter &p) {
                p.setClipRect(QRect(0, 0, 1100, 560));
                const QTransform before = p.transform();
                WarningAndQuoteArtwork::drawAQuote(p, into, how, text);
                [&] {
                    QCOMPARE(p.transform(), before);
                    QCOMPARE(p.clipBoundingRect(), QRectF(0, 0, 1100, 560));
                }();
            });
        };
        const QImage picture = draw(frame, resizing);
        const QRect ink = paintedBounds(picture, 40);
        if (text.isEmpty()) {
            QVERIFY2(paintedBounds(picture).isNull(), qPrintable(rect(paintedBounds(picture))));
            return;
        }
        QVERIFY2(placed.adjusted(-1, -1, 1, 1).contains(QRectF(ink)), qPrintable(rect(ink)));
        const qreal sx = placed.width() / 532, sy = placed.height() / 237;
        QVERIFY2(std::abs(QRectF(ink).center().x() - placed.center().x()) < 4 * sx, qPrintable(rect(ink)));

        // Back in canvas units (y up), the ink lies on the lines' place.
        const QRectF inCanvas((ink.left() - placed.left()) / sx, (placed.bottom() - ink.bottom() - 1) / sy,
                              ink.width() / sx, ink.height() / sy);
        const QRectF lines = WarningAndQuoteArtwork::quoteTextRect(text) & QRectF(0, 0, 532, 237);
        QVERIFY2(lines.adjusted(-1, -1, 1, 1).contains(inCanvas), qPrintable(rect(inCanvas) + rect(lines)));
        // A block that fills the canvas is cut at both of its edges.
        if (lines.height() == 237)
            QVERIFY2(inCanvas.top() < 12 && inCanvas.bottom() > 237 - 12, qPrintable(rect(inCanvas)));

        // Scaled with the canvas: the same ink as at design size.
        const QRect designInk = paintedBounds(draw(QRectF(0, 0, 532, 237), 0), 40);
        QVERIFY2(std::abs(inCanvas.width() - designInk.width()) < 3
                     && std::abs(inCanvas.height() - designInk.height()) < 3,
                 qPrintable(rect(inCanvas) + rect(designInk)));

        // White text.
        QColor strongest(Qt::transparent);
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                if (picture.pixelColor(x, y).alpha() > strongest.alpha())
                    strongest = picture.pixelColor(x, y);
        QCOMPARE(strongest, QColor(Qt::white));
    }
};

TEMPELO_TEST_MAIN(TestWarningAndQuoteArtwork)

} // namespace tst_WarningAndQuoteArtwork

#include "tst_WarningAndQuoteArtwork.moc"
