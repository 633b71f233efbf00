/*
 * Checks the geometry, glyph choice, caption and disabled look of PlayButton. The geometry case
 * calls the static helpers with a height of 24; the drawing cases resize a button to 24 x 24,
 * render it to an image and probe single pixels, so their coordinates hold only at that size.
 */
#include "TestMain.h"

#include "ui/buttons/PlayButton.h"

#include <QImage>

namespace tst_PlayButton {

class TestPlayButton : public QObject
{
    Q_OBJECT

    static QImage render(PlayButton &button)
    {
        // A transparent start, and render flags without DrawWindowBackground, leave alpha only
        // where the button itself paints. The probes below rely on that to tell ink from empty
        // space.
        QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

private slots:
    // At the design height of 24: a ring of 14 at (5, 5) and a 6 x 6 square at (9, 9).
    void designGeometry()
    {
        QCOMPARE(PlayButton::circleRect(24).toRect(), QRect(5, 5, 14, 14));
        QCOMPARE(PlayButton::stopRect(24).toRect(), QRect(9, 9, 6, 6));
        const QRectF triangle = PlayButton::playPath(24).boundingRect();
        QCOMPARE(triangle, QRectF(10, 8, 5, 8));
        QCOMPARE(PlayButton::t24(1.3), 24 / 1.3);
    }

    void typePicksTheGlyph_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPoint>("inked");
        QTest::addColumn<QPoint>("clear");
        // The square fills its corner; the triangle leaves it.
        QTest::newRow("stop") << int(MediaButtonType::stop) << QPoint(9, 9) << QPoint(12, 7);
        // The square would ink (11, 12) as well, so (14, 9) decides: it lies within the square and
        // within the triangle's bounding box, but outside the triangle.
        QTest::newRow("play") << int(MediaButtonType::play) << QPoint(11, 12) << QPoint(14, 9);
    }
    void typePicksTheGlyph()
    {
        QFETCH(int, type);
        QFETCH(QPoint, inked);
        QFETCH(QPoint, clear);
        PlayButton button;
        button.resize(24, 24);
        button.setTintColor(Qt::red);
        button.setType(MediaButtonType(type));
        const QImage image = render(button);
        QCOMPARE(image.pixelColor(inked).alpha(), 255);
        QCOMPARE(image.pixelColor(clear).alpha(), 0);
    }

    // The caption says what a click does: play while idle, stop while
    // previewing.
    void captionNamesTheClick_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("caption");
        QTest::newRow("idle") << int(MediaButtonType::play) << QStringLiteral("Play");
        QTest::newRow("previewing") << int(MediaButtonType::stop) << QStringLiteral("Stop");
    }
    // The button is never shown or resized, so the caption has to be right as soon as setType
    // returns.
    void captionNamesTheClick()
    {
        QFETCH(int, type);
        QFETCH(QString, caption);
        PlayButton button;
        button.setType(MediaButtonType(type));
        QCOMPARE(button.text(), caption);
    }

    // Pixel (11, 11) lies inside the stop square, which spans 9 to 15, so it is fully covered and
    // its alpha is the opacity alone: 0.6 * 255 = 153.
    void disabledDrawsAtSixTenths()
    {
        PlayButton button;
        button.resize(24, 24);
        button.setTintColor(Qt::red);
        button.setType(MediaButtonType::stop);
        button.setEnabled(false);
        QCOMPARE(render(button).pixelColor(11, 11).alpha(), qRound(0.6 * 255));
    }
};

TEMPELO_TEST_MAIN(TestPlayButton)

} // namespace tst_PlayButton

#include "tst_PlayButton.moc"
