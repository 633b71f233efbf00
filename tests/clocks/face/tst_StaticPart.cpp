#include "FacePictures.h"
#include "TestMain.h"

#include "clocks/face/ScratchImage.h"
#include "clocks/face/StaticPart.h"

#include <QPainter>
#include <QPainterPath>

namespace tst_StaticPart {

namespace {

// Draws whatever the test gives it, in face coordinates.
class ProbePart : public StaticPart
{
public:
    explicit ProbePart(std::function<void(QPainter &, const QSizeF &)> drawing)
        : StaticPart(QStringLiteral("probePartRedraw"), nullptr)
        , m_drawing(std::move(drawing))
    {
    }
    void draw(QPainter &p, const QSizeF &size) override { m_drawing(p, size); }

private:
    std::function<void(QPainter &, const QSizeF &)> m_drawing;
};

// The drawing straight onto a transparent face-sized picture.
QImage drawnWhole(StaticPart &part, const QSize &size, qreal dpr)
{
    QImage image(QSize(qCeil(size.width() * dpr), qCeil(size.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    part.draw(p, QSizeF(size));
    return image;
}

// The part laid through its cut pixmap onto the same picture.
QImage laid(StaticPart &part, const QSize &size, qreal dpr)
{
    QImage image(QSize(qCeil(size.width() * dpr), qCeil(size.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    part.paint(p, size, dpr);
    return image;
}

} // namespace

class TestStaticPart : public QObject
{
    Q_OBJECT

private slots:
    // The pixmap keeps only what the part covers, and laying it in place
    // gives back the picture the part draws, pixel for pixel.
    void keepsOnlyWhatItCovers_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QRect>("bounds"); // device pixels; empty: nothing
        QTest::newRow("square, 1") << 0 << 1.0 << QRect(30, 40, 20, 10);
        QTest::newRow("square, 2") << 0 << 2.0 << QRect(60, 80, 40, 20);
        QTest::newRow("square, 1.5") << 0 << 1.5 << QRect(45, 60, 30, 15);
        QTest::newRow("antialiased ring, 1") << 1 << 1.0 << QRect();
        QTest::newRow("antialiased ring, 1.25") << 1 << 1.25 << QRect();
        QTest::newRow("faint corner pixel") << 2 << 1.0 << QRect(99, 99, 1, 1);
        QTest::newRow("nothing drawn") << 3 << 1.0 << QRect();
        QTest::newRow("whole face") << 4 << 1.0 << QRect(0, 0, 100, 100);
    }
    void keepsOnlyWhatItCovers()
    {
        QFETCH(int, shape);
        QFETCH(qreal, dpr);
        QFETCH(QRect, bounds);
        ProbePart part([shape](QPainter &p, const QSizeF &size) {
            switch (shape) {
            case 0:
                p.fillRect(QRectF(30, 40, 20, 10), Qt::red);
                break;
            case 1:
                p.setPen(QPen(QColor(0, 0, 255, 200), 3.3));
                p.drawEllipse(QRectF(12.3, 17.6, 51.7, 40.2));
                break;
            case 2:
                p.fillRect(QRectF(99, 99, 1, 1), QColor(255, 255, 255, 1));
                break;
            case 3:
                p.fillRect(QRectF(10, 10, 20, 20), Qt::transparent);
                break;
            default:
                p.fillRect(QRectF(QPointF(0, 0), size), QColor(10, 20, 30, 128));
            }
        });
        const QSize size(100, 100);
        const QPixmap &pixmap = part.pixmap(size, dpr);
        if (shape == 3) {
            QVERIFY(pixmap.isNull());
        } else if (!bounds.isEmpty()) {
            QCOMPARE(QRect(part.offset(), pixmap.size()), bounds);
        } else {
            QVERIFY(pixmap.width() * pixmap.height() < qCeil(100 * dpr) * qCeil(100 * dpr));
        }
        QCOMPARE(laid(part, size, dpr), drawnWhole(part, size, dpr));
        QCOMPARE(part.renderCount(), 1);
    }

    // A strip face, a new size or ratio and the redraw notification draw
    // again; nothing else does.
    void drawsAgainOnlyWhenItMust()
    {
        int calls = 0;
        ProbePart part([&calls](QPainter &p, const QSizeF &size) {
            ++calls;
            p.fillRect(QRectF(size.width() - 10, 0, 10, size.height()), Qt::green);
        });
        const QSize strip(200, 60);
        part.pixmap(strip, 1.0);
        part.pixmap(strip, 1.0);
        QCOMPARE(calls, 1);
        QCOMPARE(part.offset(), QPoint(190, 0));
        part.pixmap(QSize(300, 60), 1.0);
        QCOMPARE(calls, 2);
        QCOMPARE(part.offset(), QPoint(290, 0));
        part.pixmap(QSize(300, 60), 2.0);
        QCOMPARE(calls, 3);
        QCOMPARE(part.offset(), QPoint(580, 0));
        part.setNeedsDisplay();
        part.pixmap(QSize(300, 60), 2.0);
        QCOMPARE(calls, 4);
        QCOMPARE(tempelo_test::renderPart(part, QSize(300, 60)).pixelColor(295, 30), QColor(Qt::green));
        QCOMPARE(tempelo_test::renderPart(part, QSize(300, 60)).pixelColor(285, 30), QColor(Qt::transparent));
    }

    // The parts of a face draw one after the other into one picture: each
    // keeps only its own drawing, whatever the part before it drew there, at
    // the same size or another, small or as large as the largest faces.
    void partsDrawnInTurnKeepOnlyTheirOwn_data()
    {
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("second");
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("same size") << QSize(100, 100) << QSize(100, 100) << 1.0;
        QTest::newRow("same size, 2") << QSize(100, 100) << QSize(100, 100) << 2.0;
        QTest::newRow("smaller after") << QSize(160, 160) << QSize(100, 100) << 1.0;
        QTest::newRow("strip after a square") << QSize(100, 100) << QSize(300, 60) << 1.25;
        QTest::newRow("largest faces") << QSize(2000, 2000) << QSize(2000, 2000) << 1.0;
    }
    void partsDrawnInTurnKeepOnlyTheirOwn()
    {
        QFETCH(QSize, first);
        QFETCH(QSize, second);
        QFETCH(qreal, dpr);
        // The first covers the whole face but a corner; the second a corner.
        ProbePart whole([](QPainter &p, const QSizeF &size) {
            p.fillRect(QRectF(QPointF(0, 0), size), QColor(200, 0, 0, 160));
            p.fillRect(QRectF(size.width() - 20, size.height() - 20, 20, 20), Qt::transparent);
        });
        ProbePart corner([](QPainter &p, const QSizeF &size) {
            p.setCompositionMode(QPainter::CompositionMode_Plus);
            p.fillRect(QRectF(size.width() - 20, size.height() - 20, 10, 10), QColor(0, 0, 90, 90));
        });
        whole.pixmap(first, dpr);
        const QPixmap &kept = corner.pixmap(second, dpr);

        QCOMPARE(QRect(corner.offset(), kept.size()),
                 QRect(qRound((second.width() - 20) * dpr), qRound((second.height() - 20) * dpr), qRound(10 * dpr),
                       qRound(10 * dpr)));
        QCOMPARE(laid(corner, second, dpr), drawnWhole(corner, second, dpr));
        QCOMPARE(laid(whole, first, dpr), drawnWhole(whole, first, dpr));
    }

    // The shared picture is let go once it has gone unused a moment, so a
    // large face does not keep one all day.
    void theSharedPictureIsLetGo()
    {
        ProbePart part([](QPainter &p, const QSizeF &) { p.fillRect(QRectF(1, 1, 4, 4), Qt::red); });
        part.pixmap(QSize(50, 50), 1.0);
        QVERIFY(ScratchImage::isHeld());
        QTest::qWait(ScratchImage::keptMs / 2);
        part.setNeedsDisplay();
        part.pixmap(QSize(50, 50), 1.0);
        QTest::qWait(ScratchImage::keptMs * 3 / 4);
        QVERIFY(ScratchImage::isHeld());
        QTRY_VERIFY_WITH_TIMEOUT(!ScratchImage::isHeld(), ScratchImage::keptMs * 3);
    }
};

TEMPELO_TEST_MAIN(TestStaticPart)

} // namespace tst_StaticPart

#include "tst_StaticPart.moc"
