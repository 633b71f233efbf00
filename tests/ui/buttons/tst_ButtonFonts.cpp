/*
 * Checks how button titles get their font: the size ButtonSupport fits to an area, and the family
 * and weight the light buttons pick for a numeric code. Qt Test runs each private slot as a case,
 * and a slot ending in _data first fills the rows that its namesake reads with QFETCH. The fitting
 * cases call ButtonSupport directly; later ones go through LightButton, whose current font size
 * depends on whether setTitle or resetLayersProperties ran last.
 */
#include "TestMain.h"

#include "platform/FontResolver.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/LightButtonStandard.h"

#include <QFontMetricsF>

namespace tst_ButtonFonts {

class TestButtonFonts : public QObject
{
    Q_OBJECT

private slots:
    // The fitted title fills the area less 3 in its tighter dimension: it
    // fits, and one pixel more would not.
    void fittingFillsTheTighterDimension_data()
    {
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<QString>("title");
        QTest::newRow("wide area, height binds") << QSizeF(400, 30) << "Title";
        QTest::newRow("narrow area, width binds") << QSizeF(60, 200) << "Load theme";
        // The area is 133.6 x 25.6, which leaves 130.6 x 22.6 for the title once the margin of 3
        // is off.
        QTest::newRow("light button inset area") << QSizeF(140 - 6.4, 32 - 6.4) << "Snooze";
    }
    void fittingFillsTheTighterDimension()
    {
        QFETCH(QSizeF, area);
        QFETCH(QString, title);
        const QFont base = ButtonSupport::systemFont(12);
        const QFont fitted = ButtonSupport::fontSizedForAreaSize(area, title, base);
        QCOMPARE(fitted.family(), base.family());
        const QFontMetricsF fm(fitted);
        QVERIFY(fm.horizontalAdvance(title) <= area.width() - 3 + 0.5);
        QVERIFY(fm.height() <= area.height() - 3 + 0.5);
        // Two pixels above the result must overflow width or height, whichever binds in that row.
        // Without this check a font far too small would pass.
        const QFontMetricsF bigger(ButtonSupport::resized(fitted, fitted.pixelSize() + 2));
        QVERIFY(bigger.horizontalAdvance(title) > area.width() - 3 || bigger.height() > area.height() - 3);
    }

    // No row leaves anything to fit: the title is empty, or a dimension less 3 is negative, zero
    // or, for 3.01, just 0.01. The base font must then come back equal, still at 17.
    void degenerateFittingKeepsTheFont_data()
    {
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty title") << QSizeF(100, 30) << "";
        QTest::newRow("height of 3") << QSizeF(100, 3) << "Title";
        QTest::newRow("width of 3") << QSizeF(3, 30) << "Title";
        QTest::newRow("negative area") << QSizeF(-10, -10) << "Title";
        QTest::newRow("area just above margin") << QSizeF(3.01, 3.01) << "Title";
    }
    void degenerateFittingKeepsTheFont()
    {
        QFETCH(QSizeF, area);
        QFETCH(QString, title);
        const QFont base = ButtonSupport::systemFont(17);
        QCOMPARE(ButtonSupport::fontSizedForAreaSize(area, title, base), base);
    }

    // An empty title gives no width to fit, so the size must stay that of mFont. The grab renders
    // the widget, which takes the painting code through the empty title too.
    void emptyTitleButtonStaysUsable()
    {
        LightButton b;
        b.resize(100, 30);
        b.setTitle(QString());
        b.resetLayersProperties();
        QCOMPARE(b.currentTitleFont().pixelSize(), b.mFont().pixelSize());
        QVERIFY(!b.grab().isNull());
    }

    // The two classes agree on every code here but 6 and 7. An empty name stands for the system
    // font.
    void lightButtonFontCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("standard");
        QTest::newRow("0") << 0 << "" << "";
        QTest::newRow("1") << 1 << "HelveticaNeue-Light" << "HelveticaNeue-Light";
        QTest::newRow("2") << 2 << "HelveticaNeue-Thin" << "HelveticaNeue-Thin";
        QTest::newRow("3") << 3 << "HelveticaNeue-UltraLight" << "HelveticaNeue-UltraLight";
        QTest::newRow("4") << 4 << "HelveticaNeue-CondensedBold" << "HelveticaNeue-CondensedBold";
        QTest::newRow("5 thin system") << 5 << "" << "";
        QTest::newRow("6") << 6 << "AvenirNext-Regular" << "HelveticaNeue";
        QTest::newRow("7") << 7 << "" << "AvenirNext-Regular";
        QTest::newRow("8") << 8 << "" << "";
        QTest::newRow("-1") << -1 << "" << "";
    }
    void lightButtonFontCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, plain);
        QFETCH(QString, standard);
        QCOMPARE(LightButton::fontNameForCode(code), plain);
        QCOMPARE(LightButtonStandard::fontNameForCode(code), standard);
        const QFont f = LightButton::fontForTitleCode(code);
        // Codes 0 and 5 both give an empty name, so the name alone can't tell them apart; the
        // weight does, Thin for 5 and Normal for the rest.
        const QFont expected = plain.isEmpty() ? ButtonSupport::systemFont(12, code == 5 ? QFont::Thin : QFont::Normal)
                                               : FontResolver::fontOrDefault(plain, 12);
        QCOMPARE(f.family(), expected.family());
        QCOMPARE(f.weight(), expected.weight());
    }

    void titleSetterFitsWholeBoundsResetFitsInsetArea()
    {
        LightButton b;
        b.resize(140, 40);
        b.resetLayersProperties();
        const int inset = b.currentTitleFont().pixelSize();
        // Setting the same title again keeps the text constant, so the larger size can come only
        // from the larger area. It also means setTitle must refit even when the title has not
        // changed.
        b.setTitle(b.title());
        QVERIFY(b.currentTitleFont().pixelSize() > inset);
        b.resetLayersProperties();
        QCOMPARE(b.currentTitleFont().pixelSize(), inset);
    }
};

TEMPELO_TEST_MAIN(TestButtonFonts)

} // namespace tst_ButtonFonts

#include "tst_ButtonFonts.moc"
