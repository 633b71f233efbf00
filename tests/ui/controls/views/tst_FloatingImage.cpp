/*
 * Checks the small elliptical drift of a floating image: its size, its path over time, when it
 * runs and how it is redrawn. The path test passes chosen times to `driftOffsetAt`, so it needs no
 * shown widget or waiting, while the visibility test shows a parent page and lets events run. Each
 * test builds its own images, so no state passes between them.
 */
#include "TestMain.h"

#include "ui/controls/views/FloatingImage.h"

namespace tst_FloatingImage {

class TestFloatingImage : public QObject
{
    Q_OBJECT
private slots:
    void ellipseIsSmallAndRisesFromTheRestingPoint()
    {
        QWidget page;
        for (int i = 0; i < 50; ++i) {
            FloatingImage image(&page);
            const QRectF e = image.driftEllipse();
            QVERIFY2(e.width() >= 3 && e.width() <= 9, qPrintable(QString::number(e.width())));
            QVERIFY(qFuzzyCompare(e.height(), e.width() / 2.2));
            // Lower-left corner at the resting point, y growing downwards.
            QCOMPARE(e.bottomLeft(), QPointF(0, 0));
        }
    }

    void offsetStaysOnItsEllipseAllRound()
    {
        FloatingImage image;
        const QRectF e = image.driftEllipse();
        const QPointF c = e.center();
        const qreal a = e.width() / 2, b = e.height() / 2;
        for (qint64 ms = 0; ms <= 2 * FloatingImage::circuitMs; ms += 97) {
            const QPointF o = image.driftOffsetAt(ms) - c;
            // Measured from the centre, a point on the ellipse satisfies x²/a² + y²/b² = 1; the
            // tolerance only absorbs rounding.
            QVERIFY2(qAbs((o.x() * o.x()) / (a * a) + (o.y() * o.y()) / (b * b) - 1) < 1e-9,
                     qPrintable(QString::number(ms)));
        }
        // One circuit per period.
        QCOMPARE(image.driftOffsetAt(FloatingImage::circuitMs), image.driftOffsetAt(0));
        // Half a circuit lies opposite the start, so an offset that never moved would fail here
        // though it passes the line above.
        QVERIFY(image.driftOffsetAt(FloatingImage::circuitMs / 2) != image.driftOffsetAt(0));
    }

    void driftsOnlyWhileShownAndMoves()
    {
        QWidget page;
        page.resize(200, 200);
        // The page owns the image and deletes it; showing or hiding the page does the same to this
        // child.
        auto *image = new FloatingImage(&page);
        image->resize(64, 64);
        QVERIFY(!image->isDrifting());
        page.show();
        QVERIFY(image->isDrifting());
        const QPointF start = image->driftOffset();
        // The macro runs the event loop while it polls, which lets the drift advance.
        QTRY_VERIFY_WITH_TIMEOUT(image->driftOffset() != start, 3000);
        page.hide();
        QVERIFY(!image->isDrifting());
    }

    void addingAgainPicksANewDrift()
    {
        // Twenty redraws of the size from seven values: some differ.
        FloatingImage image;
        QSet<qreal> widths;
        for (int i = 0; i < 20; ++i) {
            image.addUntitled1Animation();
            widths.insert(image.driftEllipse().width());
        }
        QVERIFY(widths.size() > 1);
    }
};

TEMPELO_TEST_MAIN(TestFloatingImage)

} // namespace tst_FloatingImage

#include "tst_FloatingImage.moc"
