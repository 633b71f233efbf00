#include "TestMain.h"
#include "ClockTypes.h"

#include "clocks/digital/DigitalClockBackground.h"
#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "settings/DigitalClockPreferences.h"

#include <QPainter>

namespace tst_DigitalClockBackground {

using D = DigitalClockPreferences;

namespace {

// The clock's usual 3:1 shape.
constexpr int kWidth = 300;
constexpr int kHeight = 100;

const QColor kFill(0x20, 0x50, 0xa0);
const QColor kBorder(0xe0, 0x30, 0x20);

QImage painted()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    DigitalClockBackground::paint(p, QSizeF(kWidth, kHeight));
    return image;
}

QColor at(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

bool near(const QColor &a, const QColor &b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

QByteArray describe(const QColor &c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha()).toUtf8();
}

// An opaque plain face with no border and square corners, to change from.
void plainFace()
{
    D::setBackgroundType(0);
    D::setBackgroundColor(kFill);
    D::setBackgroundOpacity(1.0);
    D::setBorder(1.0);
    D::setBorderRadius(0.0);
    D::setBorderColor(kBorder);
}

} // namespace

// The digital face's background, drawn from the live settings and probed
// pixel by pixel on a 300 x 100 face.
class TestDigitalClockBackground : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        tempelo_test::loadAllUnsaved();
        plainFace();
    }
    void cleanup()
    {
        QVERIFY(!UserDefaults::standard().object(D::live().descriptor().defaultsKey).isValid());
    }

    // Corner radius is a percentage of half the height: 0 square, 35 the
    // default, 100 a capsule with ends of radius H / 2.
    void cornersFollowTheRadius_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<bool>("filled");
        QTest::newRow("square, corner pixel") << 0.0 << QPoint(0, 0) << true;
        QTest::newRow("square, far corner") << 0.0 << QPoint(kWidth - 1, kHeight - 1) << true;
        // Radius 17.5: the corner is cut, a point 9 px in on the diagonal is not.
        QTest::newRow("35, corner cut") << 35.0 << QPoint(2, 2) << false;
        QTest::newRow("35, inside the arc") << 35.0 << QPoint(9, 9) << true;
        QTest::newRow("35, along the edge") << 35.0 << QPoint(kWidth / 2, 0) << true;
        // Radius 50: (12, 12) lies 53.7 from the end's centre (50, 50).
        QTest::newRow("capsule, outside the end") << 100.0 << QPoint(12, 12) << false;
        QTest::newRow("capsule, inside the end") << 100.0 << QPoint(18, 18) << true;
        QTest::newRow("capsule, left tip") << 100.0 << QPoint(1, kHeight / 2) << true;
        QTest::newRow("capsule, top edge mid") << 100.0 << QPoint(kWidth / 2, 0) << true;
        QTest::newRow("capsule, bottom-right corner") << 100.0 << QPoint(kWidth - 3, kHeight - 3) << false;
    }
    void cornersFollowTheRadius()
    {
        QFETCH(double, radius);
        QFETCH(QPoint, probe);
        QFETCH(bool, filled);
        D::setBorderRadius(radius);
        const QColor c = at(painted(), probe.x(), probe.y());
        if (filled)
            QVERIFY2(near(c, kFill), describe(c));
        else
            QCOMPARE(c.alpha(), 0);
    }

    // A border wider than 1 is stroked on the outline with width
    // W x 0.25 / 100 x borderWidth and clipped to the face: only its inner
    // half shows. 1 exactly draws none.
    void borderShowsItsInnerHalf_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("inset");
        QTest::addColumn<bool>("border");
        // 8 gives a line of 6 px, 3 px of it inside.
        QTest::newRow("8, at the edge") << 8.0 << 0 << true;
        QTest::newRow("8, inner half") << 8.0 << 2 << true;
        QTest::newRow("8, past the line") << 8.0 << 4 << false;
        QTest::newRow("exactly 1") << 1.0 << 0 << false;
        QTest::newRow("just above 1, at the edge") << 1.5 << 0 << true;
    }
    void borderShowsItsInnerHalf()
    {
        QFETCH(double, width);
        QFETCH(int, inset);
        QFETCH(bool, border);
        D::setBorder(width);
        QCOMPARE(DigitalClockBackground::borderLineWidth(QSizeF(kWidth, kHeight)), kWidth * 0.25 / 100 * width);
        const QImage image = painted();
        for (const QPoint probe : {QPoint(kWidth / 2, inset), QPoint(inset, kHeight / 2),
                                   QPoint(kWidth - 1 - inset, kHeight / 2), QPoint(kWidth / 2, kHeight - 1 - inset)}) {
            const QColor c = at(image, probe.x(), probe.y());
            if (border)
                QVERIFY2(c.red() > 0x70 && c.blue() < 0x90, describe(c)); // border red, at least blended in
            else
                QVERIFY2(near(c, kFill), describe(c));
        }
        if (border && width >= 8) {
            QVERIFY(near(at(image, kWidth / 2, 1), kBorder));
        }
    }

    // Opacity is the alpha of the fill only; the border keeps its colour's.
    void opacityReachesTheFillNotTheBorder()
    {
        D::setBackgroundOpacity(0.0);
        D::setBorder(8.0);
        QImage image = painted();
        QCOMPARE(at(image, kWidth / 2, kHeight / 2).alpha(), 0);
        QVERIFY2(near(at(image, kWidth / 2, 1), kBorder), describe(at(image, kWidth / 2, 1)));

        D::setBackgroundOpacity(0.5);
        image = painted();
        QVERIFY(qAbs(at(image, kWidth / 2, kHeight / 2).alpha() - 128) <= 2);
    }

    // Disabled, nothing is painted, the border included.
    void disabledPaintsNothing()
    {
        D::setBorder(8.0);
        D::setBackgroundIsEnabled(false);
        const QImage image = painted();
        for (int y = 0; y < kHeight; y += 3)
            for (int x = 0; x < kWidth; x += 3)
                QCOMPARE(image.pixelColor(x, y).alpha(), 0);
    }

    // Radial: the second colour is pure within W / 5 of the centre; on a 3:1
    // face no point is 0.68 W away, so the first colour only blends in, most
    // at the corners. Linear at 45 degrees: the first colour at the lower
    // left, the second at the upper right.
    void gradients()
    {
        const QColor first(Qt::red), second(Qt::blue);
        D::setBackgroundType(1);
        D::setGradientColor1(first);
        D::setGradientColor2(second);

        D::setGradientStyle(1);
        QImage image = painted();
        QVERIFY(near(at(image, kWidth / 2, kHeight / 2), second));
        QVERIFY(near(at(image, kWidth / 2 + 55, kHeight / 2), second));
        const QColor corner = at(image, 0, 0);
        QVERIFY2(corner.red() > 0x20 && corner.blue() > 0x20, describe(corner));
        QVERIFY(at(image, 0, 0).red() > at(image, kWidth / 2 - 80, kHeight / 2).red());

        D::setGradientStyle(0);
        image = painted();
        QVERIFY2(near(at(image, 0, kHeight - 1), first, 8), describe(at(image, 0, kHeight - 1)));
        QVERIFY2(near(at(image, kWidth - 1, 0), second, 8), describe(at(image, kWidth - 1, 0)));
        // The middle is the even blend, and 45 degrees means the lines of
        // equal colour run from upper left to lower right.
        QVERIFY(qAbs(at(image, kWidth / 2, kHeight / 2).red() - 128) <= 4);
        QVERIFY(near(at(image, kWidth / 2 - 20, kHeight / 2 - 20), at(image, kWidth / 2 + 20, kHeight / 2 + 20), 4));
    }

    // A picture fills the face's outline; with no picture nothing is painted,
    // not even the border.
    void picture()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("green.png"));
        QImage green(60, 20, QImage::Format_ARGB32);
        green.fill(Qt::green);
        QVERIFY(green.save(file));
        D::setBorderRadius(100.0);
        D::setBackgroundType(2);
        D::setBackgroundImagePath(file);
        QImage image = painted();
        QVERIFY(near(at(image, kWidth / 2, kHeight / 2), QColor(Qt::green)));
        QVERIFY(near(at(image, kWidth - 2, kHeight / 2), QColor(Qt::green)));
        QCOMPARE(at(image, 2, 2).alpha(), 0);

        D::setBorder(8.0);
        D::setBackgroundImagePath(dir.filePath(QStringLiteral("missing.png")));
        image = painted();
        QCOMPARE(at(image, kWidth / 2, kHeight / 2).alpha(), 0);
        QCOMPARE(at(image, kWidth / 2, 1).alpha(), 0);
    }

    // The view repaints on the background notification alone, and paints the
    // same as the face function.
    void repaintsOnTheNotification()
    {
        DigitalClockBackground view;
        view.resize(kWidth, kHeight);
        view.setAttribute(Qt::WA_TranslucentBackground);
        int paints = 0;
        struct Counter : QObject
        {
            int *count;
            explicit Counter(int *c) : count(c) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    ++*count;
                return false;
            }
        } counter(&paints);
        view.installEventFilter(&counter);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(paints > 0);
        QTest::qWait(50);
        paints = 0;
        NotificationCenter::defaultCenter().post(QString(notificationRedrawBackgroundDigital));
        QTRY_VERIFY(paints > 0);
        view.removeEventFilter(&counter);

        QImage grabbed(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        grabbed.fill(Qt::transparent);
        view.render(&grabbed, QPoint(), QRegion(), QWidget::DrawChildren);
        QVERIFY(near(at(grabbed, kWidth / 2, kHeight / 2), kFill));
        QCOMPARE(grabbed, painted());
    }
};

TEMPELO_TEST_MAIN(TestDigitalClockBackground)

} // namespace tst_DigitalClockBackground

#include "tst_DigitalClockBackground.moc"
