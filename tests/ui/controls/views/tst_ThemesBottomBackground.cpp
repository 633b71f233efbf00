#include "TestMain.h"

#include "ui/controls/views/ThemesBottomBackground.h"

namespace tst_ThemesBottomBackground {

class TestThemesBottomBackground : public QObject
{
    Q_OBJECT

private slots:
    // The band is 700 x 170 at the lower left with its notch, whatever the
    // view's size; the rest stays clear. Points are y downward from the top
    // of a 800 x 300 view.
    void paintsTheBandAtTheLowerLeft_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("filled");
        QTest::newRow("band, left") << QPoint(20, 290) << true;
        QTest::newRow("band, right end") << QPoint(695, 140) << true;
        QTest::newRow("beside the notch") << QPoint(240, 135) << true;
        QTest::newRow("notch") << QPoint(350, 135) << false;
        QTest::newRow("under the notch") << QPoint(350, 145) << true;
        QTest::newRow("above the band") << QPoint(20, 120) << false;
        QTest::newRow("right of the band") << QPoint(750, 290) << false;
    }
    void paintsTheBandAtTheLowerLeft()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, filled);
        ThemesBottomBackground band;
        QCOMPARE(band.color(), QColor::fromRgbF(0, 0, 0, 0.48f));
        band.setColor(Qt::red);
        band.resize(800, 300);
        QImage image(band.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        band.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(point) == QColor(Qt::red), filled);
        QCOMPARE(image.pixelColor(point).alpha() == 0, !filled);
    }
};

TEMPELO_TEST_MAIN(TestThemesBottomBackground)

} // namespace tst_ThemesBottomBackground

#include "tst_ThemesBottomBackground.moc"
