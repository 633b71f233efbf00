/*
 * Checks the single-precision colour record and its conversion to and from QColor: the default
 * value, the loss of precision on the way in, and the limiting of stored channels to 0..1 on the
 * way out.
 */
#include "TestMain.h"

#include "core/ColorComponents.h"

#include <limits>

namespace tst_ColorComponents {

class TestColorComponents : public QObject
{
    Q_OBJECT

private slots:
    void newRecordIsTransparentBlack()
    {
        const ColorComponents c;
        // QColor(0, 0, 0, 0) is a valid colour and differs from a default QColor(), so this also
        // shows that an untouched record does not convert to an invalid colour.
        QCOMPARE(c.alpha(), 0.0f);
        QCOMPARE(c.toColor(), QColor(0, 0, 0, 0));
    }

    // Single precision: the nearest float, not the double that was given.
    void narrowsToSinglePrecision()
    {
        const ColorComponents c = ColorComponents::fromColor(QColor::fromRgbF(0.594f, 0.594f, 0.594f, 1.0f));
        QVERIFY(qAbs(double(c.red()) - 0.594) < 1e-4);
        QVERIFY(double(c.red()) != 0.594);
        QCOMPARE(c.toColor().rgba64(), QColor::fromRgbF(0.594f, 0.594f, 0.594f, 1.0f).rgba64());
    }

    void storedValuesAreHeldToUnitRange_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("expected");
        QTest::newRow("inside") << 0.25f << 0.25f;
        QTest::newRow("above") << 3.0f << 1.0f;
        QTest::newRow("below") << -1.0f << 0.0f;
        // Comparisons with NaN are false, so an ordinary minimum and maximum may let it through;
        // it has to end as 0.
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0.0f;
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 1.0f;
    }
    void storedValuesAreHeldToUnitRange()
    {
        QFETCH(float, value);
        QFETCH(float, expected);
        const QColor c = ColorComponents(value, value, value, value).toColor();
        QVERIFY(c.isValid());
        QVERIFY(c.toRgb() == c); // already in the plain RGB model
        // QColor keeps 16 bits a channel.
        QVERIFY(qAbs(c.redF() - expected) <= 1.0f / 65535);
        // Alpha is held to the same limits as the colour channels.
        QVERIFY(qAbs(c.alphaF() - expected) <= 1.0f / 65535);
    }
};

TEMPELO_TEST_MAIN(TestColorComponents)

} // namespace tst_ColorComponents

#include "tst_ColorComponents.moc"
