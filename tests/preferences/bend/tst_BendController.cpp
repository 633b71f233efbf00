/*
 * Works the bend customise page through its slider, theme buttons, sketch and the pinch
 * notification, and checks what it posts, stores and shows. The settings live in shared static
 * state, so the tests write them through B, let the page react, then read back the slider, the
 * notification log or the saved dictionary. What happened during set-up is kept out by starting
 * the log, and where saving matters clearing the saved settings, just before the action. The last
 * test goes through the customise controllers instead of building the page itself.
 */
#include "BendPageFixture.h"

#include "ButtonEvents.h"
#include "core/Notifications.h"
#include "preferences/bend/BendController.h"
#include "preferences/bend/BendSettingsPages.h"
#include "preferences/bend/BendSketchController.h"
#include "preferences/bend/BendTabViewController.h"
#include "preferences/customize/CustomizePages.h"
#include "preferences/customize/PanelsTabsController.h"
#include "preferences/customize/SketchesTabsController.h"
#include "preferences/panels/SaveThemeSheet.h"
#include "ui/buttons/LightButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedSketchTextFieldTitle.h"

#include <QLabel>
#include <QPointer>

namespace tst_BendController {

using namespace bend_page_test;

class TestBendController : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so sizes written
    // by one do not reach the next.
    void init() { resetBendSettings(); }

    // Every appearance names the bend panels, enables the sketch and both
    // theme buttons again and reads the size again, writing none; while
    // shown, and only then, the slider follows pinches of the clock.
    void eachAppearanceNamesTheBendPanels()
    {
        BendController page;
        QCOMPARE(page.findChild<UnifiedSketchTextFieldTitle *>()->text(), QStringLiteral("Bend"));
        QVERIFY(qobject_cast<BendSketchController *>(page.sketchNavigator()));
        NotificationLog log;
        // The second round shows that the work belongs to every show and not just to the first.
        // Each round sets three sizes (61, 30, 40, then 62, 30, 40), which makes the six redraws
        // counted at the end; a page writing its slider value back would add more.
        for (int showing = 1; showing <= 2; ++showing) {
            // Sketch and buttons are switched off by hand, so only the show that follows can have
            // enabled them.
            page.sketchNavigator()->setSketchEnabled(false);
            page.saveThemeButton()->setEnabled(false);
            page.loadThemeButton()->setEnabled(false);
            B::setClockSize(60 + showing);
            page.show();
            QCOMPARE(log.objects(notificationChangeCustomizePanelsSet),
                     QVariantList(showing, QStringLiteral("bendPanels")));
            QVERIFY(page.sketchNavigator()->isSketchEnabled());
            QVERIFY(page.saveThemeButton()->isEnabled() && page.loadThemeButton()->isEnabled());
            QCOMPARE(page.clockSizeSlider()->value(), 60 + showing);
            // The slider is expected to move only once the pinch name is posted; after hide() the
            // same post with 40 must leave it at 30.
            B::setClockSize(30);
            NotificationCenter::defaultCenter().post(TheCurrentClockSizeHasBeenChangedByPinchGesture);
            QCOMPARE(page.clockSizeSlider()->value(), 30);
            page.hide();
            B::setClockSize(40);
            NotificationCenter::defaultCenter().post(TheCurrentClockSizeHasBeenChangedByPinchGesture);
            QCOMPARE(page.clockSizeSlider()->value(), 30);
        }
        // The sizes set here, none by the page.
        QCOMPARE(log.count(backgroundRedraw), 6);
    }

    // The slider writes the bend clock size, which redraws and resizes the
    // window and saves while loaded, and only then.
    void sliderWritesTheBendClockSize_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("loaded") << true;
        QTest::newRow("not loaded") << false;
    }
    void sliderWritesTheBendClockSize()
    {
        QFETCH(bool, loaded);
        // Resets again with the row's own flag, because init() has already marked the settings as
        // loaded.
        resetBendSettings(loaded);
        BendController page;
        page.show();
        QCOMPARE(page.clockSizeSlider()->minimum(), 15);
        QCOMPARE(page.clockSizeSlider()->maximum(), 95);
        // Cleared after the page is shown, so a saved value found below can only come from the
        // slider.
        forgetSavedBendSettings();
        NotificationLog log;
        page.clockSizeSlider()->setValue(41);
        QCOMPARE(B::clockSize(), 41.0);
        QCOMPARE(redraws(log), QStringList{backgroundRedraw});
        // With nothing saved the lookup gives an invalid QVariant, which is what the unloaded row
        // expects.
        QCOMPARE(savedBendSettings().value(QStringLiteral("clockSize")), loaded ? QVariant(41.0) : QVariant());
    }

    // Load themes opens the bend themes page (menu index 10); Save theme a
    // bend save sheet over the preferences window.
    void themeButtonsOpenTheBendThemes()
    {
        SlidingSheet::setDuration(0);
        BendController page;
        page.show();
        NotificationLog log;
        // The signal is emitted directly, so the page's handler is tested without a simulated
        // click.
        emit page.loadThemeButton()->actionSent();
        QCOMPARE(log.objects(notificationMenuItemsChangeSelection), QVariantList{10});

        QWidget window;
        window.resize(900, 600);
        // The window is a local, so the shared pointer is put back to null right after the handler
        // runs. No check stands between the two assignments, since a failing one would return
        // early and leave the pointer dangling.
        preferencesWindowController() = &window;
        emit page.saveThemeButton()->actionSent();
        preferencesWindowController() = nullptr;
        const QList<SaveThemeSheet *> sheets = window.findChildren<SaveThemeSheet *>();
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets.first()->clockType(), ClockType::Bend);
        // QPointer turns null when the sheet is deleted, and QTRY_VERIFY keeps the event loop
        // running until cancelling has led to that.
        QPointer<SaveThemeSheet> guard(sheets.first());
        sheets.first()->cancelOperation();
        QTRY_VERIFY(guard.isNull());
    }

    void hoveringTheTicksNamesThemBesideTheSketch()
    {
        BendController page;
        page.resize(860, 290);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        SketchNavigator *sketch = page.sketchNavigator();
        QCOMPARE(sketch->labelInfo(), page.infoLabel());
        // The point is given in canvas coordinates and mapped once the window is exposed, so it
        // hits the same part of the drawing whatever the widget's scale.
        button_events::mouse(sketch, QEvent::MouseMove, sketch->canvasToWidget().map(QPointF(184.5, 350)));
        QCOMPARE(page.infoLabel()->text(), QStringLiteral("Ticks and numbers"));
        button_events::leave(sketch);
        QCOMPARE(page.infoLabel()->text().trimmed(), QString());
    }

    // Registered, the customise page holds the bend page and its tabs in
    // the bend places.
    void theCustomisePageShowsTheBendPages()
    {
        // Registration comes before the two controllers are built, as they are expected to hold
        // the bend pages straight from construction.
        BendSettingsPages::registerPages();
        SketchesTabsController sketches;
        PanelsTabsController panels;
        QVERIFY(qobject_cast<BendController *>(sketches.widget(clockTypeIndex(ClockType::Bend))));
        QVERIFY(qobject_cast<BendTabViewController *>(panels.widget(clockTypeIndex(ClockType::Bend))));
        QVERIFY(!sketches.widget(clockTypeIndex(ClockType::Analog))->findChild<BendSketchController *>());
        // The makers are set through static calls and outlive this test, so empty ones are put in
        // their place at the end.
        CustomizePages::setSketchPageMaker(ClockType::Bend, {});
        CustomizePages::setPanelSetMaker(ClockType::Bend, {});
    }
};

TEMPELO_TEST_MAIN(TestBendController)

} // namespace tst_BendController

#include "tst_BendController.moc"
