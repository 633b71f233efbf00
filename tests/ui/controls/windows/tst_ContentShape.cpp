#include "TestMain.h"

#include "ui/controls/windows/ContentShape.h"

#include <QImage>
#include <QPainter>

namespace tst_ContentShape {

// Which pixels a window without a compositor keeps: every one drawn with
// more than a tenth of full cover, so faint texts and translucent fills
// stay; the ground and the faintest fringe go.
class TestContentShape : public QObject
{
    Q_OBJECT

private slots:
    void keepsWhatIsDrawnWithMoreThanATenthOfCover_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<bool>("kept");
        QTest::newRow("nothing") << 0 << false;
        QTest::newRow("faintest fringe") << 25 << false;
        QTest::newRow("a tenth and more") << 26 << true;
        QTest::newRow("text at 0.3 opacity") << 77 << true;
        QTest::newRow("under half") << 127 << true;
        QTest::newRow("whole") << 255 << true;
    }
    void keepsWhatIsDrawnWithMoreThanATenthOfCover()
    {
        QFETCH(int, alpha);
        QFETCH(bool, kept);
        // A block of that cover on nothing, beside a whole pixel.
        QImage image(12, 8, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter(&image).fillRect(QRect(2, 2, 5, 3), QColor(200, 40, 40, alpha));
        image.setPixel(10, 6, qRgba(255, 255, 255, 255));
        const QRegion region = ContentShape::contentRegion(image, image.rect());
        QCOMPARE(region, (kept ? QRegion(2, 2, 5, 3) : QRegion()) + QRegion(10, 6, 1, 1));
        // Only within the area asked for.
        QCOMPARE(ContentShape::contentRegion(image, QRect(4, 0, 8, 4)),
                 kept ? QRegion(4, 2, 3, 2) : QRegion());
    }
};

TEMPELO_TEST_MAIN(TestContentShape)

} // namespace tst_ContentShape

#include "tst_ContentShape.moc"
