#include "TestMain.h"

#include "IconImages.h"

#include "core/ColorHelpers.h"
#include "ui/icons/CustomAppMenuIcon.h"
#include "ui/theme/Ink.h"

namespace tst_CustomAppMenuIcon {

using icon_images::paintedBounds;

namespace {

QImage render(int type, QSize size = {24, 24}, const QColor &color = Qt::black)
{
    CustomAppMenuIcon icon;
    icon.resize(size);
    icon.setType(type);
    icon.setIconColor(color);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    icon.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestCustomAppMenuIcon : public QObject
{
    Q_OBJECT

private slots:
    // Fit in a 20 x 16 view: the 16 x 16 square at x 2, in the icon colour.
    void fitsIntoTheSquareInTheIconColour()
    {
        const QColor colour(10, 120, 200);
        for (int type = 0; type <= 8; ++type) {
            const QImage image = render(type, {20, 16}, colour);
            const QRect bounds = paintedBounds(image);
            QVERIFY2(!bounds.isEmpty(), qPrintable(QString::number(type)));
            QVERIFY2(QRect(2, 0, 16, 16).contains(bounds), qPrintable(QString::number(type)));
        }
        // The gear spans x 4.9-45.1 of 50: about 3.6 to 16.4 here.
        const QRect gear = paintedBounds(render(0, {20, 16}, colour), 127);
        QVERIFY(std::abs(gear.left() - 3) <= 1 && std::abs(gear.right() - 16) <= 1);
        const QImage image = render(0, {20, 16}, colour);
        QCOMPARE(image.pixelColor(10, 2), colour);
    }

    void kindsOutsideTheTableDrawTheGear_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("9") << 9;
        QTest::newRow("-1") << -1;
        QTest::newRow("large") << 1000;
    }
    void kindsOutsideTheTableDrawTheGear()
    {
        QFETCH(int, type);
        QCOMPARE(render(type), render(0));
    }

    // The icon is a mark on the ground its window names: a colour that would
    // not show there is taken along its hue until it reads as a mark must.
    void iconReadsOnTheGroundItLiesOn_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("light grey on the white menu") << QColor(Qt::white) << QColor(0xc8, 0xc8, 0xc8);
        QTest::newRow("dark blue on a dark page") << QColor(0x10, 0x12, 0x20) << QColor(0x20, 0x30, 0x60);
    }
    void iconReadsOnTheGroundItLiesOn()
    {
        QFETCH(QColor, ground);
        QFETCH(QColor, colour);
        QWidget window;
        Ink::setGround(&window, ground);
        auto *icon = new CustomAppMenuIcon(&window);
        icon->setGeometry(0, 0, 24, 24);
        icon->setType(2); // the carousel: its middle panel fills the centre
        icon->setIconColor(colour);
        QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
        image.fill(ground);
        icon->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const QColor core = image.pixelColor(12, 12);
        const double contrast = contrastRatio(core, ground);
        QVERIFY2(contrast >= Ink::neededContrast(Ink::Kind::Mark),
                 qPrintable(QStringLiteral("%1 on %2: %3").arg(core.name(), ground.name()).arg(contrast)));
    }

    // Each kind in the table has a glyph of its own.
    void everyKindDrawsItsOwnGlyph()
    {
        QList<QImage> seen;
        for (int type = 0; type <= 8; ++type) {
            const QImage image = render(type);
            QVERIFY2(!seen.contains(image), qPrintable(QString::number(type)));
            seen.append(image);
        }
    }
};

TEMPELO_TEST_MAIN(TestCustomAppMenuIcon)

} // namespace tst_CustomAppMenuIcon

#include "tst_CustomAppMenuIcon.moc"
