#include "TestMain.h"

#include "IconImages.h"

#include "ui/icons/WarningAndQuoteArtwork.h"

namespace tst_WarningAndQuoteArtwork {

using icon_images::paint;
using icon_images::paintedBounds;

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
};

TEMPELO_TEST_MAIN(TestWarningAndQuoteArtwork)

} // namespace tst_WarningAndQuoteArtwork

#include "tst_WarningAndQuoteArtwork.moc"
