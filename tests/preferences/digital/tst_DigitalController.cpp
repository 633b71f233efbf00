/*
 * Checks the digital clock's main settings page: its sketch, its size slider, its theme buttons
 * and its place in the customise page. The tests act through the page's widgets or their signals,
 * then read the live settings, the posted notifications or the sheet that opened. Some of the
 * state they touch outlives a single test, namely the preferences window pointer and the
 * registered page makers, so the tests that set these put them back to empty.
 */
#include "TestMain.h"

#include "../panels/PanelFixture.h"
#include "ButtonEvents.h"
#include "core/ClockNotifications.h"
#include "core/Notifications.h"
#include "preferences/customize/CustomizePages.h"
#include "preferences/customize/PanelsTabsController.h"
#include "preferences/customize/SketchesTabsController.h"
#include "preferences/digital/DigitalController.h"
#include "preferences/digital/DigitalSettingsPages.h"
#include "preferences/digital/DigitalSketchController.h"
#include "preferences/digital/DigitalTabViewController.h"
#include "preferences/panels/SaveThemeSheet.h"
#include "settings/DigitalClockPreferences.h"
#include "ui/buttons/LightButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedSketchTextFieldTitle.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/SlidingSheet.h"

#include <QLabel>
#include <QPointer>

namespace tst_DigitalController {

using namespace panel_test;

namespace {

// Nothing stored, the digital settings at their defaults and loaded.
void resetDigitalSettings()
{
    // The store is replaced and emptied before the settings load from it, so nothing saved by an
    // earlier test is read back.
    UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/digital-page.json"));
    UserDefaults::standard().removePersistentDomain();
    DigitalClockPreferences::live().resetToInitialState();
    DigitalClockPreferences::live().loadFromDefaults();
}

} // namespace

class TestDigitalController : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetDigitalSettings(); }

    // Every appearance names the digital panels, enables the sketch and both
    // theme buttons again and reads the size again, writing none.
    void eachAppearanceNamesTheDigitalPanels()
    {
        DigitalController page;
        QCOMPARE(page.findChild<UnifiedSketchTextFieldTitle *>()->text(), QStringLiteral("Digital"));
        QVERIFY(qobject_cast<DigitalSketchController *>(page.sketchNavigator()));
        // One log spans both rounds, so the expected list of panel names grows with them: one
        // entry after the first showing, two after the second.
        NotificationLog log;
        for (int showing = 1; showing <= 2; ++showing) {
            // Undoes by hand what an appearance must restore. Without this the second round would
            // pass on the state left by the first.
            page.sketchNavigator()->setSketchEnabled(false);
            page.saveThemeButton()->setEnabled(false);
            page.loadThemeButton()->setEnabled(false);
            // The size is 61 in the first round and 62 in the second, and it changes while the
            // page is hidden, so a slider that kept its old value fails.
            DigitalClockPreferences::setClockSize(60 + showing);
            page.show();
            QCOMPARE(log.objects(notificationChangeCustomizePanelsSet),
                     QVariantList(showing, QStringLiteral("digitalPanels")));
            QVERIFY(page.sketchNavigator()->isSketchEnabled());
            QVERIFY(page.saveThemeButton()->isEnabled() && page.loadThemeButton()->isEnabled());
            QCOMPARE(page.clockSizeSlider()->value(), 60 + showing);
            page.hide();
        }
        // Each setClockSize call posts one redraw. A third would mean that filling the slider on
        // show had written the size back.
        QCOMPARE(log.count(notificationRedrawBackgroundDigital), 2); // the two sizes set here
    }

    void sliderWritesTheDigitalClockSize()
    {
        DigitalController page;
        page.show();
        QCOMPARE(page.clockSizeSlider()->minimum(), 15);
        QCOMPARE(page.clockSizeSlider()->maximum(), 95);
        NotificationLog log;
        page.clockSizeSlider()->setValue(41);
        QCOMPARE(DigitalClockPreferences::clockSize(), 41.0);
        // Compares the whole log, so any further post fails here, not just a second redraw.
        QCOMPARE(log.names(), QStringList{notificationRedrawBackgroundDigital});
        // The slider's write reaches the store only because init left the settings loaded.
        QCOMPARE(UserDefaults::standard()
                     .dictionaryForKey(QStringLiteral("TPDigitalPreferences"))
                     .value(QStringLiteral("clockSize"))
                     .toDouble(),
                 41.0);
    }

    void themeButtonsOpenTheDigitalThemes()
    {
        // With no sliding time the sheet opens and closes without an animation to wait for.
        SlidingSheet::setDuration(0);
        DigitalController page;
        page.show();
        NotificationLog log;
        // Emits the button's signal directly, so no mouse event or exposed window is needed.
        emit page.loadThemeButton()->actionSent();
        QCOMPARE(log.objects(notificationMenuItemsChangeSelection), QVariantList{6});

        QWidget window;
        window.resize(900, 600);
        // The accessor hands out the pointer itself by reference, so this assignment makes the
        // local window the one the sheet opens in. It is cleared right after the save, because the
        // window dies with this test and later tests would otherwise find a dangling pointer.
        preferencesWindowController() = &window;
        emit page.saveThemeButton()->actionSent();
        preferencesWindowController() = nullptr;
        const QList<SaveThemeSheet *> sheets = window.findChildren<SaveThemeSheet *>();
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets.first()->clockType(), ClockType::Digital);
        // The guard turns null once the sheet is deleted. That may happen after cancelOperation
        // returns, so the check below waits with the event loop running.
        QPointer<SaveThemeSheet> guard(sheets.first());
        sheets.first()->cancelOperation();
        QTRY_VERIFY(guard.isNull());
    }

    void hoveringTheTimeNamesItBesideTheSketch()
    {
        DigitalController page;
        page.resize(860, 290);
        page.show();
        // The hover point depends on the sketch's final size, so the window has to be on screen
        // before it is worked out.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        SketchNavigator *sketch = page.sketchNavigator();
        QVERIFY(qobject_cast<DigitalSketchController *>(sketch));
        QCOMPARE(sketch->labelInfo(), page.infoLabel());
        QVERIFY(page.infoLabel()->isVisible());
        // The point (150, 210) is in the drawing's own coordinates. Mapping it through
        // canvasToWidget keeps it on the time at whatever scale the sketch is shown.
        button_events::mouse(sketch, QEvent::MouseMove, sketch->canvasToWidget().map(QPointF(150, 210)));
        QCOMPARE(page.infoLabel()->text(), QStringLiteral("Time"));
        button_events::leave(sketch);
        // Trimmed, so a label that holds only blanks after the pointer leaves also counts as
        // empty.
        QCOMPARE(page.infoLabel()->text().trimmed(), QString());
    }

    // Registered, the customise page holds the digital page and its tabs in
    // the digital places; before, empty pages stood there.
    void theCustomisePageShowsTheDigitalPages()
    {
        // Has to come before the two tab controllers are built, as the test looks at the pages
        // they hold from the start.
        DigitalSettingsPages::registerPages();
        SketchesTabsController sketches;
        PanelsTabsController panels;
        QVERIFY(qobject_cast<DigitalController *>(sketches.widget(clockTypeIndex(ClockType::Digital))));
        QVERIFY(qobject_cast<DigitalTabViewController *>(panels.widget(clockTypeIndex(ClockType::Digital))));
        // Registering the digital pages must leave the analog place alone, so no digital sketch
        // may turn up there.
        QVERIFY(!sketches.widget(clockTypeIndex(ClockType::Analog))->findChild<DigitalSketchController *>());
        // The makers are registered outside the two controllers and would outlive this test. Empty
        // makers take their place again.
        CustomizePages::setSketchPageMaker(ClockType::Digital, {});
        CustomizePages::setPanelSetMaker(ClockType::Digital, {});
    }
};

TEMPELO_TEST_MAIN(TestDigitalController)

} // namespace tst_DigitalController

#include "tst_DigitalController.moc"
