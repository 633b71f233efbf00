#include "TestMain.h"

#include "ui/buttons/RemoveButton.h"

#include <QImage>
#include <QPainter>

namespace tst_RemoveButton {

class TestRemoveButton : public QObject
{
    Q_OBJECT

private slots:
    // The minus lights whole pixels in its colour at the sizes the pages
    // give it: a stroke across a pixel row's edge, or thinner than a pixel,
    // shows only part of its colour on two rows (2.9 : 1 where 3 was due).
    void minusReachesItsColour_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("alarm list, 30 px, 1x") << 30 << 1.0;
        QTest::newRow("converter, 26 px, 1x") << 26 << 1.0;
        QTest::newRow("alarm list, 30 px, 2x") << 30 << 2.0;
        QTest::newRow("converter, 26 px, 2x") << 26 << 2.0;
    }
    void minusReachesItsColour()
    {
        QFETCH(int, side);
        QFETCH(qreal, ratio);
        const QColor ink(0, 0x73, 0xd9);
        QImage image(int(side * ratio), int(side * ratio), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            // As the button draws it: over its whole area and a half pixel more.
            RemoveButton::drawRemove(p, QRectF(0, 0, side + 0.5, side + 0.5), ink, side);
        }
        // The rows the stroke lights, each along the middle of the minus.
        int whole = 0, part = 0;
        const int middle = image.width() / 2;
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(middle, y);
            if (c == ink)
                ++whole;
            else if (c != QColor(Qt::white))
                ++part;
        }
        QVERIFY2(whole >= 1, qPrintable(QStringLiteral("no row in its colour; %1 rows in part").arg(part)));
        QCOMPARE(part, 0);
    }
};

TEMPELO_TEST_MAIN(TestRemoveButton)

} // namespace tst_RemoveButton

#include "tst_RemoveButton.moc"
