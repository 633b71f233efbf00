#include "FacePictures.h"
#include "TestMain.h"
#include "ClockTypes.h"

#include "clocks/face/ClockBackground.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace tst_ClockBackground {

using tempelo_test::ClockTypeCase;
using tempelo_test::clockTypes;

namespace {

constexpr int kSide = 200;
// Outside the circle of the face, inside a square or a rounded square of
// radius 35 % (the digital default).
const QPoint kNearCorner(kSide / 10, kSide / 10);
const QPoint kCentre(kSide / 2, kSide / 2);

QImage draw(ClockBackground &background)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        background.draw(p, QSizeF(kSide, kSide));
    }
    return image;
}

// A colour of its own per type, so a background reading another type's
// settings (all left at their black default) shows.
QColor colourOf(ClockType type)
{
    return QColor(QColor::fromHsv(40 + 50 * clockTypeIndex(type), 200, 220).rgb());
}

// False when the type has no such setting.
bool write(LiveSettings &live, const char *key, SettingValue value)
{
    const int id = live.indexOfKey(QString::fromLatin1(key));
    if (id < 0)
        return false;
    live.write(id, std::move(value));
    return true;
}

// A plain fill of the type's own colour at full opacity.
bool paintPlainColour(LiveSettings &live, ClockType type)
{
    return write(live, "backgroundType", 0) && write(live, "backgroundOpacity", 1.0)
        && write(live, "backgroundColor", colourOf(type));
}

// The border width lives under either key.
const char *borderKey(const LiveSettings &live)
{
    return live.indexOfKey(QStringLiteral("border")) >= 0 ? "border" : "borderWidth";
}


// Two colours far apart in every channel, for the gradient probes.
const QColor kFirst(200, 40, 40);
const QColor kSecond(40, 70, 220);

QColor mix(const QColor &from, const QColor &to, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor(qRound(from.red() + (to.red() - from.red()) * t), qRound(from.green() + (to.green() - from.green()) * t),
                  qRound(from.blue() + (to.blue() - from.blue()) * t));
}

// Colour and alpha within a few levels: antialiasing and premultiplied
// storage round differently along the way.
bool near(const QColor &seen, const QColor &expected, int alpha, QString *why)
{
    const int tolerance = 4;
    if (qAbs(seen.red() - expected.red()) <= tolerance && qAbs(seen.green() - expected.green()) <= tolerance
        && qAbs(seen.blue() - expected.blue()) <= tolerance && qAbs(seen.alpha() - alpha) <= tolerance)
        return true;
    *why = QStringLiteral("saw %1 alpha %2, expected %3 alpha %4")
               .arg(seen.name(), QString::number(seen.alpha()), expected.name(), QString::number(alpha));
    return false;
}

// A point of the face at (x, y) fractions of its side, y down.
QPoint at(double x, double y)
{
    return {qRound(x * kSide), qRound(y * kSide)};
}
} // namespace

// The face body every clock type shares, drawn from each type's own settings.
class TestClockBackground : public QObject
{
    Q_OBJECT

    static void addTypeRows()
    {
        QTest::addColumn<int>("index");
        for (const ClockTypeCase &t : clockTypes())
            QTest::newRow(t.name) << clockTypeIndex(t.type);
    }

private slots:
    // Loaded first, then marked unloaded: the writes below are never saved.
    void init()
    {
        tempelo_test::loadAllUnsaved();
    }
    void cleanup()
    {
        for (const ClockTypeCase &t : clockTypes())
            QVERIFY(!UserDefaults::standard().object(t.live().descriptor().defaultsKey).isValid());
    }

    // Round unless the type's radius setting says less; the fantasy types
    // have none and stay round even when asked for a square.
    void fillsItsOutlineWithTheTypesColour_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("square");
        QTest::addColumn<bool>("cornerFilled");
        for (const ClockTypeCase &t : clockTypes()) {
            const bool hasRadius = t.live().indexOfKey(QStringLiteral("borderRadius")) >= 0;
            QTest::addRow("%s default radius", t.name) << clockTypeIndex(t.type) << false
                                                        << (t.type == ClockType::Digital);
            QTest::addRow("%s square", t.name) << clockTypeIndex(t.type) << true << hasRadius;
        }
    }
    void fillsItsOutlineWithTheTypesColour()
    {
        QFETCH(int, index);
        const ClockType type = clockTypeFromIndex(index).value();
        QFETCH(bool, square);
        QFETCH(bool, cornerFilled);
        LiveSettings &live = ClockTypeSettings::live(type);
        QVERIFY(paintPlainColour(live, type));
        if (square && live.indexOfKey(QStringLiteral("borderRadius")) >= 0)
            QVERIFY(write(live, "borderRadius", 0.0));
        ClockBackground background(type, nullptr);

        const QImage image = draw(background);

        QCOMPARE(image.pixelColor(kCentre), colourOf(type));
        if (cornerFilled)
            QCOMPARE(image.pixelColor(kNearCorner), colourOf(type));
        else
            QCOMPARE(image.pixelColor(kNearCorner).alpha(), 0);
        QCOMPARE(image.pixelColor(0, 0).alpha(), square && cornerFilled ? 255 : 0);
    }

    void disabledDrawsNothing_data() { addTypeRows(); }
    void disabledDrawsNothing()
    {
        QFETCH(int, index);
        const ClockType type = clockTypeFromIndex(index).value();
        LiveSettings &live = ClockTypeSettings::live(type);
        QVERIFY(paintPlainColour(live, type));
        QVERIFY(write(live, borderKey(live), 10.0));
        QVERIFY(write(live, "backgroundIsEnabled", false));
        ClockBackground background(type, nullptr);

        const QImage image = draw(background);

        QImage empty(image.size(), image.format());
        empty.fill(Qt::transparent);
        QCOMPARE(image, empty);
    }

    // Half the pen lies inside the clipped outline: 2.5 % of the side at the
    // widest border the settings allow, 10.
    void borderIsDrawnFromTheTypesWidth_data() { addTypeRows(); }
    void borderIsDrawnFromTheTypesWidth()
    {
        QFETCH(int, index);
        const ClockType type = clockTypeFromIndex(index).value();
        LiveSettings &live = ClockTypeSettings::live(type);
        QVERIFY(paintPlainColour(live, type));
        QVERIFY(write(live, borderKey(live), 10.0));
        QVERIFY(write(live, "borderColor", QColor(Qt::white)));
        ClockBackground background(type, nullptr);

        const QImage image = draw(background);

        QCOMPARE(image.pixelColor(kSide / 80, kSide / 2), QColor(Qt::white));
        QCOMPARE(image.pixelColor(kSide / 2, kSide - 1 - kSide / 80), QColor(Qt::white));
        QCOMPARE(image.pixelColor(kSide / 8, kSide / 2), colourOf(type));
    }

    // Both gradient kinds take the background opacity on both colours. The
    // linear one runs from the lower-left corner to the upper-right at 45
    // degrees; the circular one is the first colour from 0.68 of the side
    // out, the second within 0.2, blended between, so the rim of a round
    // face shows the blend 37.5 % of the way to the second colour.
    void gradientsRunAsDrawn_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("style");
        for (const ClockTypeCase &t : clockTypes()) {
            QTest::addRow("%s linear", t.name) << clockTypeIndex(t.type) << 0;
            QTest::addRow("%s circular", t.name) << clockTypeIndex(t.type) << 1;
        }
    }
    void gradientsRunAsDrawn()
    {
        QFETCH(int, index);
        QFETCH(int, style);
        const ClockType type = clockTypeFromIndex(index).value();
        LiveSettings &live = ClockTypeSettings::live(type);
        const double opacity = 0.6;
        QVERIFY(write(live, "backgroundType", 1) && write(live, "gradientStyle", style)
                && write(live, "gradientColor1", kFirst) && write(live, "gradientColor2", kSecond)
                && write(live, "backgroundOpacity", opacity));
        QVERIFY(write(live, borderKey(live), 1.0));
        ClockBackground background(type, nullptr);

        const QImage image = draw(background);

        // Points inside the inscribed circle, so every outline holds them.
        struct Probe
        {
            double x, y;
        };
        const Probe probes[] = {{0.5, 0.5}, {0.25, 0.75}, {0.75, 0.25}, {0.3, 0.3}, {0.6, 0.55}, {0.5, 0.06}, {0.5, 0.8}};
        for (const Probe &pr : probes) {
            QColor expected;
            if (style == 0) {
                // Distance along the diagonal from the lower-left corner.
                expected = mix(kFirst, kSecond, (pr.x + (1 - pr.y)) / 2);
            } else {
                const double d = std::hypot(pr.x - 0.5, pr.y - 0.5);
                expected = mix(kSecond, kFirst, (d - 0.2) / 0.48);
            }
            QString why;
            QVERIFY2(near(image.pixelColor(at(pr.x, pr.y)), expected, qRound(opacity * 255), &why),
                     qPrintable(QStringLiteral("at %1,%2: %3").arg(pr.x).arg(pr.y).arg(why)));
        }
    }

    // The picture is stretched over the whole face, its aspect not kept,
    // clipped to the outline and laid at the background opacity.
    void pictureFillsTheFaceAtItsOpacity_data() { addTypeRows(); }
    void pictureFillsTheFaceAtItsOpacity()
    {
        QFETCH(int, index);
        const ClockType type = clockTypeFromIndex(index).value();
        LiveSettings &live = ClockTypeSettings::live(type);
        // Four upright stripes in a picture twice as wide as it is tall.
        const QColor stripes[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        QImage picture(8, 4, QImage::Format_RGB32);
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 4; ++y)
                picture.setPixelColor(x, y, stripes[x / 2]);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("clock_stripes.png"));
        QVERIFY(picture.save(path));
        const double opacity = 0.5;
        QVERIFY(write(live, "backgroundType", 2) && write(live, "backgroundOpacity", opacity)
                && write(live, "backgroundImagePath", path));
        QVERIFY(write(live, borderKey(live), 1.0));
        ClockBackground background(type, nullptr);

        const QImage image = draw(background);

        for (int k = 0; k < 4; ++k) {
            // Mid-height and near the top of each stripe: a picture fitted
            // or cropped to keep its aspect would show other colours there.
            for (double y : {0.5, 0.15}) {
                const double x = (k + 0.5) / 4;
                if (std::hypot(x - 0.5, y - 0.5) > 0.45)
                    continue;
                QString why;
                QVERIFY2(near(image.pixelColor(at(x, y)), stripes[k], qRound(opacity * 255), &why),
                         qPrintable(QStringLiteral("stripe %1 at %2: %3").arg(k).arg(y).arg(why)));
            }
        }
        // Outside the circle of a round face nothing shows.
        if (live.indexOfKey(QStringLiteral("borderRadius")) < 0)
            QCOMPARE(image.pixelColor(kNearCorner).alpha(), 0);
    }

    // A border width of 1 or less draws no ring; just over 1 draws one. The
    // ring keeps its own colour's alpha when the fill is fully transparent.
    void borderStandsApartFromTheFill_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<bool>("ring");
        for (const ClockTypeCase &t : clockTypes()) {
            QTest::addRow("%s width 1", t.name) << clockTypeIndex(t.type) << 1.0 << 1.0 << false;
            QTest::addRow("%s width 0.5", t.name) << clockTypeIndex(t.type) << 0.5 << 1.0 << false;
            QTest::addRow("%s width 4", t.name) << clockTypeIndex(t.type) << 4.0 << 1.0 << true;
            QTest::addRow("%s opacity 0 width 4", t.name) << clockTypeIndex(t.type) << 4.0 << 0.0 << true;
            QTest::addRow("%s opacity 0 width 1", t.name) << clockTypeIndex(t.type) << 1.0 << 0.0 << false;
        }
    }
    void borderStandsApartFromTheFill()
    {
        QFETCH(int, index);
        QFETCH(double, width);
        QFETCH(double, opacity);
        QFETCH(bool, ring);
        const ClockType type = clockTypeFromIndex(index).value();
        LiveSettings &live = ClockTypeSettings::live(type);
        QVERIFY(paintPlainColour(live, type));
        QVERIFY(write(live, "backgroundOpacity", opacity));
        QVERIFY(write(live, borderKey(live), width));
        QVERIFY(write(live, "borderColor", QColor(Qt::white)));
        ClockBackground background(type, nullptr);

        const QImage image = draw(background);

        // A width-4 ring shows 1 % of the side inside the outline: two
        // pixels; a width-1 ring would show in the outermost one.
        const QColor fill = colourOf(type);
        for (const QPoint edge : {QPoint(0, kSide / 2), QPoint(1, kSide / 2)}) {
            QString why;
            if (ring)
                QVERIFY2(near(image.pixelColor(edge), Qt::white, 255, &why), qPrintable(why));
            else if (opacity > 0)
                QVERIFY2(near(image.pixelColor(edge), fill, 255, &why), qPrintable(why));
            else
                QCOMPARE(image.pixelColor(edge).alpha(), 0);
        }
        QCOMPARE(image.pixelColor(kCentre).alpha(), qRound(opacity * 255));
        if (opacity > 0)
            QCOMPARE(image.pixelColor(kCentre), fill);
    }

    // The cached picture is drawn again on the type's own redraw only.
    void redrawsOnItsTypesNotification_data() { addTypeRows(); }
    void redrawsOnItsTypesNotification()
    {
        QFETCH(int, index);
        const ClockType type = clockTypeFromIndex(index).value();
        LiveSettings &live = ClockTypeSettings::live(type);
        ClockBackground background(type, nullptr);
        QVERIFY(tempelo_test::renderPart(background, kSide).pixelColor(kCentre) != colourOf(type));
        QCOMPARE(background.renderCount(), 1);

        const ClockType other = clockTypeFromIndex((clockTypeIndex(type) + 1) % clockTypeCount).value();
        QVERIFY(paintPlainColour(ClockTypeSettings::live(other), other));
        background.pixmap(kSide, 1.0);
        QCOMPARE(background.renderCount(), 1);

        QVERIFY(paintPlainColour(live, type));
        QCOMPARE(tempelo_test::renderPart(background, kSide).pixelColor(kCentre), colourOf(type));
        QCOMPARE(background.renderCount(), 2);
    }
};

TEMPELO_TEST_MAIN(TestClockBackground)

} // namespace tst_ClockBackground

#include "tst_ClockBackground.moc"
