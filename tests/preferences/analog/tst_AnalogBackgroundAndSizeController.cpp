/*
 * Checks that the background page, its tab view and the three fill pages agree. Settings written
 * before the page is built must reach the tabs through the notifications posted on appearance, and
 * a choice made on the page must come back as a stored number and a selected tab. The stored
 * numbers 0, 1 and 2 stand for the identifiers color, gradient and image.
 */
#include "TestMain.h"

#include "../panels/PanelFixture.h"
#include "core/ClockNotifications.h"
#include "preferences/analog/AnalogBackgroundAndSizeController.h"
#include "preferences/analog/AnalogBackgroundFillType.h"
#include "preferences/analog/AnalogBackgroundTypeColorController.h"
#include "preferences/analog/AnalogBackgroundTypeGradientController.h"
#include "preferences/analog/AnalogBackgroundTypeImageController.h"
#include "ui/buttons/CustomPopoverWithButtons.h" // the pop-up header only declares its list
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/text/UnifiedTextField.h"

namespace tst_AnalogBackgroundAndSizeController {

using namespace panel_test;
using A = AnalogClockPreferences;

// The analog page as put together: its own notification names and the
// lower-case fill types reach its own tab view and fill pages.
class TestAnalogBackgroundAndSizeController : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetAnalogSettings(); }

    void appearanceBringsTheFillPagesInStep_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("object");
        QTest::newRow("color") << 0 << "color";
        QTest::newRow("gradient") << 1 << "gradient";
        QTest::newRow("image") << 2 << "image";
    }
    void appearanceBringsTheFillPagesInStep()
    {
        QFETCH(int, type);
        QFETCH(QString, object);
        A::setBackgroundType(type);
        A::setBackgroundIsEnabled(false);
        AnalogBackgroundAndSizeController page;
        // The log starts after construction and before show, so it holds what the appearance posts
        // and nothing from the setters above.
        NotificationLog log;
        page.show();
        // Only the last fill type posted has to match, as that one decides the tab. The enabled
        // state below is stricter: it must be posted once, with 0 for off.
        QCOMPARE(log.objects(QString(notificationAnalogBackgroundPanelChangeFillType)).last(), QVariant(object));
        QCOMPARE(log.objects(QString(notificationAnalogBackgroundHasBeenEnabledOrDisabled222541)), QVariantList{0});
        QCOMPARE(page.fillTypeView()->selectedIdentifier(), object);
        AnalogBackgroundFillType *tabs = page.fillTypeView();
        // One control is checked on each fill page, so the two pages that are not selected must
        // follow the switch as well.
        QVERIFY(!tabs->colorPage()->colorButton()->isEnabled());
        QVERIFY(!tabs->gradientPage()->color2()->isEnabled());
        QVERIFY(!tabs->imagePage()->imageLabel()->isEnabled());

        // The setting was stored as off, so a single click turns the background on.
        page.enabledCheckBox()->click();
        QVERIFY(tabs->colorPage()->colorButton()->isEnabled());
        QVERIFY(tabs->imagePage()->imageLabel()->isEnabled());
    }

    void pickingAFillTypeShowsItsPage()
    {
        AnalogBackgroundAndSizeController page;
        page.show();
        // The title is set before clicked is emitted, so it is already in place when the page
        // reacts. The capitalised "Gradient" must end as the identifier "gradient" and the number
        // 1.
        page.backgroundType()->setTitle(QStringLiteral("Gradient"));
        emit page.backgroundType()->clicked();
        QCOMPARE(page.fillTypeView()->selectedIdentifier(), QStringLiteral("gradient"));
        QCOMPARE(A::backgroundType(), 1);
        QVERIFY(page.fillTypeView()->gradientPage()->isVisible());
    }
};

TEMPELO_TEST_MAIN(TestAnalogBackgroundAndSizeController)

} // namespace tst_AnalogBackgroundAndSizeController

#include "tst_AnalogBackgroundAndSizeController.moc"
