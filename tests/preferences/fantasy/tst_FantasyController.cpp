/*
 * Drives the fantasy settings page for both faces: its size slider, its two theme buttons and its
 * place in the customise tabs. Each page is built from a face's variant, keeps its size through
 * ClockTypeSettings and tells the rest of the program of changes by notifications, which a log
 * created just before the step under test collects. The window pointer and the page makers are
 * shared by the whole process, so the cases that set them also clear them.
 */
#include "TestMain.h"

#include "FantasyPageFixture.h"
#include "core/Notifications.h"
#include "preferences/customize/CustomizePages.h"
#include "preferences/customize/PanelsTabsController.h"
#include "preferences/customize/SketchesTabsController.h"
#include "preferences/fantasy/FantasyController.h"
#include "preferences/fantasy/FantasySettingsPages.h"
#include "preferences/fantasy/FantasySketchController.h"
#include "preferences/fantasy/FantasyTabViewController.h"
#include "preferences/panels/SaveThemeSheet.h"
#include "settings/ClockTypeSettings.h"
#include "ui/buttons/LightButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedSketchTextFieldTitle.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/SlidingSheet.h"

#include <QPointer>

namespace tst_FantasyController {

using namespace fantasy_page_test;

namespace {

// The face travels as an int because that is the column's type; faceOf turns it back into a
// variant.
void addFaceRows()
{
    addFaceColumn();
    QTest::newRow("Fantasy Minutes") << fm;
    QTest::newRow("Fantasy Seconds") << fs;
}

} // namespace

class TestFantasyController : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every data row, so no row sees a size saved by the one before. The settings are
    // left loaded, without which the slider's write would not reach the defaults.
    void init() { resetFantasySettings(); }

    // Each appearance names the face's panels and reads its size; the slider
    // writes the face's size, which redraws its background and saves, and
    // follows a pinch while shown.
    void pageNamesItsPanelsAndKeepsTheSize_data() { addFaceRows(); }
    void pageNamesItsPanelsAndKeepsTheSize()
    {
        QFETCH(int, face);
        const FantasySettingsVariant &v = faceOf(face);
        FantasyController page(v);
        QCOMPARE(page.findChild<UnifiedSketchTextFieldTitle *>()->text(), v.title);
        QVERIFY(qobject_cast<FantasySketchController *>(page.sketchNavigator()));
        // Set after the page is built and before it is shown, so a slider at 61 proves that the
        // size is read on appearing and not just in the constructor.
        ClockTypeSettings::setClockSize(v.type(), 61);
        // Started after the size is set to 61, so that the redraw count further down covers only
        // what the page does. Showing the page must not write the 61 back, or that count would be
        // 2 and not 1.
        NotificationLog log;
        page.show();
        QCOMPARE(log.objects(notificationChangeCustomizePanelsSet),
                 QVariantList{QString(clockTypeRow(v.type()).panelSetIdentifier)});
        QCOMPARE(page.clockSizeSlider()->value(), 61);

        page.clockSizeSlider()->setValue(42);
        QCOMPARE(ClockTypeSettings::clockSize(v.type()), 42.0);
        QCOMPARE(log.count(QString(clockTypeRow(v.type()).redrawBackground)), 1);
        QCOMPARE(savedSettings(v.type()).value(QStringLiteral("clockSize")).toDouble(), 42.0);

        // A pinch is played in two steps: the size changes behind the page's back, then the
        // notification makes the page read it again, taking the slider from 42 to 70.
        ClockTypeSettings::setClockSize(v.type(), 70);
        NotificationCenter::defaultCenter().post(TheCurrentClockSizeHasBeenChangedByPinchGesture);
        QCOMPARE(page.clockSizeSlider()->value(), 70);
    }

    // Load themes opens the face's themes page (7 for Fantasy Seconds, 8 for
    // Fantasy Minutes); Save theme the face's sheet.
    void themeButtonsOpenTheFacesThemes_data()
    {
        // addFaceRows does not serve here, as each row also needs a menu item number.
        addFaceColumn();
        QTest::addColumn<int>("menuItem");
        QTest::newRow("Fantasy Minutes") << fm << 8;
        QTest::newRow("Fantasy Seconds") << fs << 7;
    }
    void themeButtonsOpenTheFacesThemes()
    {
        QFETCH(int, face);
        QFETCH(int, menuItem);
        const FantasySettingsVariant &v = faceOf(face);
        SlidingSheet::setDuration(0);
        FantasyController page(v);
        page.show();
        NotificationLog log;
        emit page.loadThemeButton()->actionSent();
        QCOMPARE(log.objects(notificationMenuItemsChangeSelection), QVariantList{menuItem});

        QWidget window;
        window.resize(900, 600);
        // The save button presents its sheet in the window held here. The pointer is cleared
        // straight after the click, so it never outlives the local window.
        preferencesWindowController() = &window;
        emit page.saveThemeButton()->actionSent();
        preferencesWindowController() = nullptr;
        const QList<SaveThemeSheet *> sheets = window.findChildren<SaveThemeSheet *>();
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets.first()->clockType(), v.type());
        QPointer<SaveThemeSheet> guard(sheets.first());
        sheets.first()->cancelOperation();
        // The sheet may go only once events are processed, so this waits for the guard to clear.
        // The window is still alive meanwhile, so it is the cancel that ends the sheet and not its
        // parent's destruction.
        QTRY_VERIFY(guard.isNull());
    }

    // Registered, the customise page holds each face's page and tabs in the
    // face's places.
    void theCustomisePageShowsTheFantasyPages()
    {
        FantasySettingsPages::registerPages();
        SketchesTabsController sketches;
        PanelsTabsController panels;
        for (ClockType type : {ClockType::FantasyMinutes, ClockType::FantasySeconds}) {
            // The cast gives null for an empty place as well as for a page of another kind, so one
            // check covers both.
            auto *page = qobject_cast<FantasyController *>(sketches.widget(clockTypeIndex(type)));
            QVERIFY(page);
            QCOMPARE(page->type(), type);
            auto *tabs = qobject_cast<FantasyTabViewController *>(panels.widget(clockTypeIndex(type)));
            QVERIFY(tabs);
            QCOMPARE(tabs->objectName(), QString(clockTypeRow(type).panelSetIdentifier));
            // An empty maker takes the registration back, leaving none behind for later cases; the
            // pages already made stay with the two tab controllers.
            CustomizePages::setSketchPageMaker(type, {});
            CustomizePages::setPanelSetMaker(type, {});
        }
    }
};

TEMPELO_TEST_MAIN(TestFantasyController)

} // namespace tst_FantasyController

#include "tst_FantasyController.moc"
