#include "FacePictures.h"
#include "TestMain.h"
#include "ClockTypes.h"

#include "clocks/face/ClockBackground.h"
#include "platform/UserDefaults.h"

#include <QPainter>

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
