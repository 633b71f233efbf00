/*
 * Checks that the left menu panel keeps its background view as large as itself and filled with the
 * preferences-left colour from the interface colours. A colour setter posts the left-panel
 * notification, the panel reads the colour again, and the cases look at both the view's property
 * and a painted pixel. The colours and the notification center are shared by the whole process, so
 * init() restores the colours before each case and observers are counted as differences.
 */
#include "TestMain.h"

#include "platform/NotificationCenter.h"
#include "preferences/menu/LeftMenuBackgroundController.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/InterfaceColors.h"

#include <memory>

namespace tst_LeftMenuBackgroundController {

namespace {
const QString kLeftPanel = QString::fromUtf8(InterfaceColorNotification::leftPanel);

// grab() renders the panel with its children into an image, so this sees what is really painted
// and not just a stored property. At 110 x 300 it samples the point (55, 150).
QColor paintedMiddle(LeftMenuBackgroundController &panel)
{
    return panel.grab().toImage().pixelColor(panel.width() / 2, panel.height() / 2);
}
} // namespace

class TestLeftMenuBackgroundController : public QObject
{
    Q_OBJECT
private slots:
    void init() { InterfaceColors::restoreDefaults(); }

    void fillsAndPaintsWhenShown()
    {
        InterfaceColors::setPreferencesLeftBackground(QColor(40, 90, 20));
        LeftMenuBackgroundController panel;
        panel.resize(110, 300);
        panel.show();
        QCOMPARE(panel.backgroundView()->geometry(), panel.rect());
        QCOMPARE(panel.backgroundView()->backgroundColor(), QColor(40, 90, 20));
        QCOMPARE(paintedMiddle(panel), QColor(40, 90, 20));
        panel.resize(120, 500);
        QCOMPARE(panel.backgroundView()->geometry(), panel.rect());
    }

    void repaintsWhenTheColourChanges()
    {
        LeftMenuBackgroundController panel;
        panel.resize(110, 300);
        panel.show();
        InterfaceColors::setPreferencesLeftBackground(QColor(200, 30, 40));
        QCOMPARE(paintedMiddle(panel), QColor(200, 30, 40));
    }

    // The notification only says "changed": a colour it carries is not used.
    void readsTheColourSetNotTheNotification()
    {
        LeftMenuBackgroundController panel;
        panel.resize(110, 300);
        panel.show();
        InterfaceColors::setPreferencesLeftBackground(QColor(200, 30, 40));
        InterfaceColors::restoreDefaults(); // posts nothing
        // Three colours are in play here: the panel last took the red one, the set now holds the
        // default and the notification carries blue. Only reading the set again ends on the
        // default.
        NotificationCenter::defaultCenter().post(kLeftPanel, QColor(0, 0, 255));
        QCOMPARE(panel.backgroundView()->backgroundColor(), InterfaceColors::preferencesLeftBackground());
        QCOMPARE(paintedMiddle(panel), InterfaceColors::preferencesLeftBackground());
    }

    void observesForItsWholeLife()
    {
        NotificationCenter &center = NotificationCenter::defaultCenter();
        // Others may observe the same name on the shared center, so the case compares with this
        // count instead of expecting fixed totals.
        const int before = center.observerCount(kLeftPanel);
        auto panel = std::make_unique<LeftMenuBackgroundController>();
        QCOMPARE(center.observerCount(kLeftPanel), before + 1);
        // Destroys the panel at once, so its observer has to be gone when this returns, without a
        // turn of the event loop.
        panel.reset();
        QCOMPARE(center.observerCount(kLeftPanel), before);
    }
};

TEMPELO_TEST_MAIN(TestLeftMenuBackgroundController)

} // namespace tst_LeftMenuBackgroundController

#include "tst_LeftMenuBackgroundController.moc"
