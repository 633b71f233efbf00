#include "TestMain.h"
#include "FocusMarks.h"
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

// The switch at its own size, 38 × 22, with room around it.
constexpr int left = 20, top = 9, width = 38, height = 22;
constexpr int middle = top + height / 2;

} // namespace

class TestSwitchButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initThemeResource(); }
    void cleanup() { InterfaceColors::restoreDefaults(); }

    // Each style on the page and on the break wizard's panel, on and off,
    // switched off or not: the track reads on the ground, the knob on the
    // track, and with the focus its ring reads on what it covers.
    void trackKnobAndRingRead_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("panel");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            for (bool panel : {false, true})
                QTest::addRow("%s, %s", style, panel ? "wizard panel" : "page") << QString::fromLatin1(style) << panel;
    }

    void trackKnobAndRingRead()
    {
        QFETCH(QString, style);
        QFETCH(bool, panel);
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
        QColor colour = panel ? InterfaceColors::preferencesLeftBackground() : InterfaceColors::preferencesCenterBackground();
        colour.setAlpha(255);
        Ground ground(colour);
        ground.resize(80, 40);
        auto *button = new SwitchButton(&ground);
        button->setGeometry(left, top, width, height);
        QCOMPARE(button->sizeHint(), QSize(width, height));
        if (panel)
            button->setFocusGround(colour);
        ground.show();
        ground.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ground));
        for (bool checked : {false, true}) {
            for (bool enabled : {true, false}) {
                button->setChecked(checked);
                button->setEnabled(enabled);
                // The window gives its first stop the focus as it opens.
                button->clearFocus();
                const QImage image = ground.grab().toImage();
                // The knob's middle, the track beyond the knob, the ground
                // beside the switch.
                const QPoint knob(checked ? left + width - 11 : left + 11, middle);
                const QPoint track(checked ? left + 8 : left + width - 8, middle);
                const QColor k = image.pixelColor(knob), t = image.pixelColor(track), g = image.pixelColor(5, middle);
                const QString where = QStringLiteral("%1, %2: knob %3, track %4, ground %5")
                                          .arg(checked ? "on" : "off", enabled ? "enabled" : "switched off", k.name(),
                                               t.name(), g.name());
                QVERIFY2(contrastRatio(t, g) >= 3.0, qPrintable(where));
                QVERIFY2(contrastRatio(k, t) >= 3.0, qPrintable(where));
                if (!enabled)
                    continue;
                button->setFocus(Qt::TabFocusReason);
                QVERIFY(button->hasFocus());
                const QImage focused = ground.grab().toImage();
                const tempelo_test::MarkMeasure ring =
                    tempelo_test::measureMark(image, focused, tempelo_test::areaIn(&ground, button));
                button->clearFocus();
                QVERIFY2(ring.changed > 0 && ring.contrast >= 3.0,
                         qPrintable(where + QStringLiteral(", ring %1 : 1").arg(ring.contrast)));
            }
        }
    }
};

TEMPELO_TEST_MAIN(TestSwitchButton)

} // namespace tst_SwitchButton

#include "tst_SwitchButton.moc"
