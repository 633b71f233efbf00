/*
 * Drives the hybrid clock's settings page, its tab view and the registration of both, then checks
 * what they post, store and save. Input goes in as a slider value, an emitted button signal or a
 * posted part number; results are read from a NotificationLog, the live settings, the saved
 * dictionary and the widgets. The settings are reset before a test starts, and the tests that set
 * the preferences window pointer or the page makers clear them again, because these outlive a
 * single test.
 */
#include "HybridPageFixture.h"

#include "core/ClockIdentifiers.h"
#include "core/Notifications.h"
#include "preferences/customize/CustomizePages.h"
#include "preferences/customize/PanelsTabsController.h"
#include "preferences/customize/SketchesTabsController.h"
#include "preferences/hybrid/HybridAlarmController.h"
#include "preferences/hybrid/HybridBackgroundController.h"
#include "preferences/hybrid/HybridBorderController.h"
#include "preferences/hybrid/HybridController.h"
#include "preferences/hybrid/HybridDateController.h"
#include "preferences/hybrid/HybridSettingsPages.h"
#include "preferences/hybrid/HybridSketchController.h"
#include "preferences/hybrid/HybridTabViewController.h"
#include "preferences/hybrid/HybridTimeController.h"
#include "preferences/panels/SaveThemeSheet.h"
#include "ui/buttons/LightButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedSketchTextFieldTitle.h"

#include <QPointer>

namespace tst_HybridController {

using namespace hybrid_page_test;

class TestHybridController : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // values an earlier one stored.
    void init() { resetHybridSettings(); }

    // Every appearance names the hybrid panels and reads the size again,
    // writing none; the slider follows pinches only while shown.
    void eachAppearanceNamesTheHybridPanels()
    {
        HybridController page;
        QCOMPARE(page.findChild<UnifiedSketchTextFieldTitle *>()->text(), QStringLiteral("Hybrid"));
        QVERIFY(qobject_cast<HybridSketchController *>(page.sketchNavigator()));
        NotificationLog log;
        // Sizes 61 and then 62: a page that read the size only when built would fail here. The log
        // is never emptied, so the expected list grows from one name to two.
        for (int showing = 1; showing <= 2; ++showing) {
            H::setClockSize(60 + showing);
            page.show();
            QCOMPARE(log.objects(notificationChangeCustomizePanelsSet),
                     QVariantList(showing, QStringLiteral("hibridPanels")));
            QCOMPARE(page.clockSizeSlider()->value(), 60 + showing);
            QVERIFY(page.isObservingPinch());
            page.hide();
            QVERIFY(!page.isObservingPinch());
        }
        // A count above two would mean that showing the page moved the slider and wrote the size
        // back.
        QCOMPARE(log.count(backgroundRedraw), 2); // the two sizes set here
    }

    // The slider writes the size between 15 and 95, redraws and saves; the
    // theme buttons open the hybrid carousel (main tab 9) and sheet.
    void sliderAndThemeButtons()
    {
        SlidingSheet::setDuration(0);
        HybridController page;
        page.show();
        QCOMPARE(page.clockSizeSlider()->minimum(), 15);
        QCOMPARE(page.clockSizeSlider()->maximum(), 95);
        NotificationLog log;
        // 41 lies inside the range, so the slider takes it unclamped. The log starts after show(),
        // which leaves out anything posted while the page appeared.
        page.clockSizeSlider()->setValue(41);
        QCOMPARE(H::clockSize(), 41.0);
        QVERIFY(log.count(backgroundRedraw) > 0);
        QCOMPARE(savedHybridSettings().value(QStringLiteral("clockSize")).toDouble(), 41.0);

        emit page.loadThemeButton()->actionSent();
        QCOMPARE(log.objects(notificationMenuItemsChangeSelection), QVariantList{9});

        QWidget window;
        window.resize(900, 600);
        // The accessor hands out the global pointer itself, and the window lives on this stack. It
        // is cleared before the next check, since a failing QCOMPARE returns at once and would
        // leave it dangling.
        preferencesWindowController() = &window;
        emit page.saveThemeButton()->actionSent();
        preferencesWindowController() = nullptr;
        const QList<SaveThemeSheet *> sheets = window.findChildren<SaveThemeSheet *>();
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets.first()->clockType(), ClockType::Hybrid);
        // The guard turns null when the sheet is destroyed. Deletion may wait for the event loop,
        // so the last check keeps running events until then or a timeout.
        QPointer<SaveThemeSheet> guard(sheets.first());
        sheets.first()->cancelOperation();
        QTRY_VERIFY(guard.isNull());
    }

    // A part number from the sketch shows that part's page; the tab view
    // starts on the border.
    void partNumberShowsItsPage_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("pageClass");
        QTest::newRow("border") << 0 << "hibridBorder" << HybridBorderController::staticMetaObject.className();
        QTest::newRow("alarm") << 1 << "hibridAlarm" << HybridAlarmController::staticMetaObject.className();
        QTest::newRow("time") << 2 << "hibridTime" << HybridTimeController::staticMetaObject.className();
        QTest::newRow("date") << 3 << "hibridDate" << HybridDateController::staticMetaObject.className();
        QTest::newRow("background") << 4 << "hibridBackground"
                                    << HybridBackgroundController::staticMetaObject.className();
    }
    void partNumberShowsItsPage()
    {
        QFETCH(int, part);
        QFETCH(QString, tab);
        QFETCH(QString, pageClass);
        HybridTabViewController tabs;
        // The same name the hybrid page posts with notificationChangeCustomizePanelsSet when it is
        // shown.
        QCOMPARE(tabs.objectName(), QStringLiteral("hibridPanels"));
        QCOMPARE(tabs.selectedIdentifier(), QStringLiteral("hibridBorder"));
        // From another part, so that each row is a change.
        NotificationCenter::defaultCenter().post(QString(notificationHybridSketchChangeSelection934875983),
                                                 part == 4 ? 0 : 4);
        NotificationCenter::defaultCenter().post(QString(notificationHybridSketchChangeSelection934875983), part);
        // The identifier and the visible widget are checked apart, as one could change without the
        // other.
        QCOMPARE(tabs.selectedIdentifier(), tab);
        QCOMPARE(QString::fromLatin1(tabs.currentWidget()->metaObject()->className()), pageClass);
    }

    // Registered, the customise page holds the hybrid page and its tabs in
    // the hybrid places.
    void theCustomisePageShowsTheHybridPages()
    {
        // The makers go in before the two controllers are built, so they are there whenever a
        // controller asks for its pages.
        HybridSettingsPages::registerPages();
        SketchesTabsController sketches;
        PanelsTabsController panels;
        QVERIFY(qobject_cast<HybridController *>(sketches.widget(clockTypeIndex(ClockType::Hybrid))));
        QVERIFY(qobject_cast<HybridTabViewController *>(panels.widget(clockTypeIndex(ClockType::Hybrid))));
        // An empty maker undoes the registration, which would otherwise outlast the controllers
        // built here.
        CustomizePages::setSketchPageMaker(ClockType::Hybrid, {});
        CustomizePages::setPanelSetMaker(ClockType::Hybrid, {});
    }
};

TEMPELO_TEST_MAIN(TestHybridController)

} // namespace tst_HybridController

#include "tst_HybridController.moc"
