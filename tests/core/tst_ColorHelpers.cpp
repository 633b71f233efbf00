/*
 * Exercises the colour conversions: hex text and hex numbers to QColor, QColor back to hex text,
 * and the four-element component array and record used for saving. Most slots are table-driven,
 * with a flag or an empty text marking input that must be refused. The parsers report refusal
 * through an empty optional, the array loader through an invalid QColor. Round-trip checks then
 * run the writers and readers against each other.
 */
#include "TestMain.h"

#include "core/ColorHelpers.h"

#include <cmath>
#include <limits>

namespace tst_ColorHelpers {

namespace {
// Channels as 0..255 integers, or -1 for "no colour".
struct Rgba8
{
    // -1 lies outside the channel range, so a missing colour can never equal an expected black,
    // whose channels are 0.
    int r = -1, g = -1, b = -1, a = -1;
};
// QColor keeps 16 bits a channel.
bool near(float a, float b)
{
    // One step of 16-bit storage. An alpha of 0.5 is kept as 32768/65535, about 0.0000076 away,
    // which an exact comparison would reject.
    return std::abs(a - b) <= 1.0f / 65535;
}
Rgba8 channels(const std::optional<QColor> &c)
{
    // Tests both layers: the optional may be empty, or may hold a QColor that is itself invalid.
    if (!c || !c->isValid())
        return {};
    return {c->red(), c->green(), c->blue(), c->alpha()};
}
} // namespace

class TestColorHelpers : public QObject
{
    Q_OBJECT

private slots:
    void hexTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("alpha");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        // Alpha comes from the argument and not from the text, so 0.5 has to arrive unchanged
        // beside the three channels.
        QTest::newRow("#FFF") << "#FFF" << 0.5f << true << 255 << 255 << 255;
        QTest::newRow("FFF") << "FFF" << 0.5f << true << 255 << 255 << 255;
        QTest::newRow("#1E90FF") << "#1E90FF" << 1.0f << true << 30 << 144 << 255;
        QTest::newRow("lower case") << "01b3ff" << 1.0f << true << 1 << 179 << 255;
        // Each short digit is doubled: a, 5, c become aa, 55, cc, and not a0, 50, c0.
        QTest::newRow("short digits spread") << "#a5c" << 1.0f << true << 0xaa << 0x55 << 0xcc;
        // The sign takes one of the six places, leaving FFFFF = 0x0FFFFF, so red is 0x0F = 15.
        QTest::newRow("plus sign counts") << "+FFFFF" << 1.0f << true << 15 << 255 << 255;
        // Six characters again, read as -1; its low 24 bits are all ones, which gives white.
        QTest::newRow("minus one is all bits") << "-00001" << 1.0f << true << 255 << 255 << 255;
        // From here on the texts are refused, and the zero channels only fill the row: the test
        // returns before reading them.
        QTest::newRow("#12345") << "#12345" << 1.0f << false << 0 << 0 << 0;
        QTest::newRow("#1234567") << "#1234567" << 1.0f << false << 0 << 0 << 0;
        QTest::newRow("#12345G") << "#12345G" << 1.0f << false << 0 << 0 << 0;
        QTest::newRow("lone #") << "#" << 1.0f << false << 0 << 0 << 0;
        QTest::newRow("empty") << "" << 1.0f << false << 0 << 0 << 0;
        // One leading # is dropped at most; what remains is "#FFF", which is not a hex number.
        QTest::newRow("two #") << "##FFF" << 1.0f << false << 0 << 0 << 0;
        // Six characters long, so the length alone would let it pass; the x has to be refused as a
        // digit.
        QTest::newRow("0x prefix") << "0xFFFF" << 1.0f << false << 0 << 0 << 0;
        QTest::newRow("blank inside") << "#12 456" << 1.0f << false << 0 << 0 << 0;
        QTest::newRow("sign alone") << "-" << 1.0f << false << 0 << 0 << 0;
        QTest::newRow("beyond 64 bits") << "#1FFFFFFFFFFFFFFFF" << 1.0f << false << 0 << 0 << 0;
        // The text is good here, so it is the alpha alone that causes the refusal.
        QTest::newRow("alpha not a number") << "#FFF" << std::numeric_limits<float>::quiet_NaN() << false << 0 << 0
                                            << 0;
    }
    void hexTexts()
    {
        QFETCH(QString, text);
        QFETCH(float, alpha);
        QFETCH(bool, present);
        const std::optional<QColor> c = colorFromHexString(text, alpha);
        QCOMPARE(c.has_value(), present);
        if (!present)
            return;
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        const Rgba8 got = channels(c);
        QCOMPARE(got.r, r);
        QCOMPARE(got.g, g);
        QCOMPARE(got.b, b);
        QVERIFY(near(c->alphaF(), alpha));
        // Leaving the alpha out means fully opaque.
        QCOMPARE(colorFromHexString(text)->alphaF(), 1.0f);
    }

    void hexValues_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("hex");
        QTest::newRow("white") << qint64(0xFFFFFF) << "#ffffff";
        QTest::newRow("black") << qint64(0) << "#000000";
        QTest::newRow("dodger blue") << qint64(0x1E90FF) << "#1e90ff";
        // 0x1000000 needs a 25th bit; masked to 24 bits it would turn into black.
        QTest::newRow("one past white") << qint64(0x1000000) << "";
        // Unlike the text "-00001", the number -1 is refused instead of being read as all ones.
        QTest::newRow("negative") << qint64(-1) << "";
        QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << "";
    }
    void hexValues()
    {
        QFETCH(qint64, value);
        QFETCH(QString, hex);
        const std::optional<QColor> c = colorFromHexValue(value, 0.25f);
        // An empty hex column marks a value that must be refused.
        QCOMPARE(c.has_value(), !hex.isEmpty());
        if (!c)
            return;
        QCOMPARE(hexString(*c), hex);
        QVERIFY(near(c->alphaF(), 0.25f));
        QCOMPARE(colorFromHexValue(value)->alphaF(), 1.0f);
        // Text and value forms agree, and hexString reads back what it wrote.
        QCOMPARE(*colorFromHexString(hex, 0.25f), *c);
    }

    void hexStringTruncates_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("hex");
        // 0.5 * 255 is about 127.5: truncation gives 7f where rounding would give 80.
        QTest::newRow("half truncates") << QColor::fromRgbF(1.0f, 0.5f, 0.0f) << "#ff7f00";
        // Whole 8-bit channels must survive truncation, so 127 may not slip to 126 through a tiny
        // float error.
        QTest::newRow("8-bit exact") << QColor(127, 128, 1) << "#7f8001";
        // An HSV colour has to be written by its RGB channels, not by its stored hue, saturation
        // and value.
        QTest::newRow("grey from another colour model") << QColor::fromHsvF(0, 0, 1.0f) << "#ffffff";
        QTest::newRow("alpha ignored") << QColor(0x12, 0x34, 0x56, 0) << "#123456";
    }
    void hexStringTruncates()
    {
        QFETCH(QColor, color);
        QFETCH(QString, hex);
        QCOMPARE(hexString(color), hex);
    }

    void componentArrays_data()
    {
        QTest::addColumn<QVariantList>("array");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QList<float>>("rgba");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("four numbers") << QVariantList{0.2, 0.4, 0.6, 0.8} << true << QList<float>{0.2f, 0.4f, 0.6f, 0.8f};
        // Integer variants of different types count as numbers, not just doubles.
        QTest::newRow("whole numbers") << QVariantList{1, 0, qlonglong(1), 1u} << true
                                       << QList<float>{1.0f, 0.0f, 1.0f, 1.0f};
        // Finite values outside 0..1 are limited, as 1.5 to 1.0, whereas a wrong length, NaN or
        // infinity rejects the whole array.
        QTest::newRow("above one is held") << QVariantList{1.5, 0.5, 2.0, 7.0} << true
                                           << QList<float>{1.0f, 0.5f, 1.0f, 1.0f};
        QTest::newRow("below zero is held") << QVariantList{-0.5, 0.5, -3, 0.5} << true
                                            << QList<float>{0.0f, 0.5f, 0.0f, 0.5f};
        QTest::newRow("three numbers") << QVariantList{0.1, 0.2, 0.3} << false << QList<float>{};
        QTest::newRow("five numbers") << QVariantList{0.1, 0.2, 0.3, 0.4, 0.5} << false << QList<float>{};
        QTest::newRow("empty") << QVariantList{} << false << QList<float>{};
        QTest::newRow("NaN") << QVariantList{0.1, nan, 0.3, 1.0} << false << QList<float>{};
        QTest::newRow("infinity") << QVariantList{0.1, 0.2, inf, 1.0} << false << QList<float>{};
        // QVariant could convert "0.2", true and even a null to a number, so the element's type
        // must be checked before its value is taken.
        QTest::newRow("text element") << QVariantList{0.1, "0.2", 0.3, 1.0} << false << QList<float>{};
        QTest::newRow("bool element") << QVariantList{0.1, 0.2, 0.3, true} << false << QList<float>{};
        QTest::newRow("null element") << QVariantList{0.1, QVariant(), 0.3, 1.0} << false << QList<float>{};
        QTest::newRow("nested list") << QVariantList{0.1, QVariantList{0.2}, 0.3, 1.0} << false << QList<float>{};
    }
    void componentArrays()
    {
        QFETCH(QVariantList, array);
        QFETCH(bool, valid);
        QFETCH(QList<float>, rgba);
        const QColor c = colorFromComponentsArray(array);
        QCOMPARE(c.isValid(), valid);
        // Rows that are refused carry an empty rgba list, so indexing it below would run past its
        // end.
        if (!valid)
            return;
        QVERIFY(near(c.redF(), rgba[0]));
        QVERIFY(near(c.greenF(), rgba[1]));
        QVERIFY(near(c.blueF(), rgba[2]));
        QVERIFY(near(c.alphaF(), rgba[3]));
    }

    void arrayRoundTrips_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::newRow("opaque") << QColor(30, 144, 255);
        QTest::newRow("translucent") << QColor(1, 2, 3, 4);
        QTest::newRow("transparent black") << QColor(0, 0, 0, 0);
        // The array holds RGB parts, so an HSV colour comes back as its RGB equivalent, not as
        // HSV.
        QTest::newRow("from hsv") << QColor::fromHsv(200, 100, 50, 200);
    }
    void arrayRoundTrips()
    {
        QFETCH(QColor, color);
        const QVariantList a = colorComponentsArray(color);
        QCOMPARE(a.size(), 4);
        // The writer stores doubles throughout, even for a channel that is exactly 0 or 1.
        for (const QVariant &v : a)
            QCOMPARE(v.typeId(), int(QMetaType::Double));
        // Compared at 16 bits a channel, after converting the original to RGB, because QColor's
        // own equality also takes the colour model into account.
        QCOMPARE(colorFromComponentsArray(a).rgba64(), color.toRgb().rgba64());
        // Hex text drops the alpha, so the texts are compared and not the colours: QColor(1, 2, 3,
        // 4) would come back opaque.
        QCOMPARE(hexString(*colorFromHexString(hexString(color))), hexString(color));
    }

    // An invalid colour saves as an empty array and loads as no colour, but
    // the record form keeps four zeros: transparent black.
    void invalidColour()
    {
        QVERIFY(colorComponentsArray(QColor()).isEmpty());
        QVERIFY(!colorFromComponentsArray(colorComponentsArray(QColor())).isValid());
        const ColorComponents rec = makeColorComponents(QColor());
        QCOMPARE(rec, ColorComponents());
        QCOMPARE(rec.toColor(), QColor(0, 0, 0, 0));
    }

    void recordFromColour()
    {
        // 0.594 and 0.068 fall between two 16-bit steps and need the tolerance; 0 and 1 are held
        // exactly.
        const ColorComponents rec = makeColorComponents(QColor::fromRgbF(0.594f, 0.0f, 0.068f, 1.0f));
        QVERIFY(near(rec.red(), 0.594f));
        QCOMPARE(rec.green(), 0.0f);
        QVERIFY(near(rec.blue(), 0.068f));
        QCOMPARE(rec.alpha(), 1.0f);
    }
};

TEMPELO_TEST_MAIN(TestColorHelpers)

} // namespace tst_ColorHelpers

#include "tst_ColorHelpers.moc"
