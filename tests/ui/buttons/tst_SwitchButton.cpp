#include "TestMain.h"
#include "ThemeResource.h"

#include "core/ColorHelpers.h"
#include "ui/buttons/SwitchButton.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"

#include <QPainter>

namespace tst_SwitchButton {

namespace {

// A panel that paints the ground it names, as the wizard's panel does.
class Ground : public QWidget
{
public:
    explicit Ground(const QColor &colour) : m_colour(colour) { Ink::setGround(this, colour); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

} // namespace

class TestSwitchButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initThemeResource(); }

    // Each style on the page and on the break wizard's panel, on and off,
    // switched off or not: the track reads on the ground and the knob on
    // the track.
    void trackAndKnobRead_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("panel");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            for (bool panel : {false, true})
                QTest::addRow("%s, %s", style, panel ? "wizard panel" : "page") << QString::fromLatin1(style) << panel;
    }

    void trackAndKnobRead()
    {
        QFETCH(QString, style);
        QFETCH(bool, panel);
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
        QColor colour = panel ? InterfaceColors::preferencesLeftBackground() : InterfaceColors::preferencesCenterBackground();
        colour.setAlpha(255);
        Ground ground(colour);
        ground.resize(80, 40);
        auto *button = new SwitchButton(&ground);
        button->setGeometry(20, 6, 44, 28);
        if (panel)
            button->setFocusGround(colour);
        ground.show();
        for (bool checked : {false, true}) {
            for (bool enabled : {true, false}) {
                button->setChecked(checked);
                button->setEnabled(enabled);
                const QImage image = ground.grab().toImage();
                // The knob's middle, the track beyond the knob, the ground
                // beside the switch.
                const QPoint knob = checked ? QPoint(20 + 44 - 14, 20) : QPoint(20 + 14, 20);
                const QPoint track = checked ? QPoint(20 + 9, 20) : QPoint(20 + 44 - 9, 20);
                const QColor k = image.pixelColor(knob), t = image.pixelColor(track), g = image.pixelColor(5, 20);
                const QString where = QStringLiteral("%1, %2: knob %3, track %4, ground %5")
                                          .arg(checked ? "on" : "off", enabled ? "enabled" : "switched off", k.name(),
                                               t.name(), g.name());
                QVERIFY2(contrastRatio(t, g) >= 3.0, qPrintable(where));
                QVERIFY2(contrastRatio(k, t) >= 3.0, qPrintable(where));
            }
        }
    }
};

TEMPELO_TEST_MAIN(TestSwitchButton)

} // namespace tst_SwitchButton

#include "tst_SwitchButton.moc"
