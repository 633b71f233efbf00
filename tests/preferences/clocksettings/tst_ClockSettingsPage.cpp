/*
 * Builds clock settings pages, some from a small fixture sketch and some from the registered
 * makers, and checks how they work with the rest of the program. A page is driven by its slider,
 * its buttons, pointer moves over its sketch or a posted notification. The results are read back
 * from a NotificationLog, the live ClockTypeSettings and UserDefaults. These, the page makers and
 * the preferences window pointer are shared by the whole process. Settings are therefore reset
 * before each test, and a test that registers makers or sets the window pointer takes that back
 * itself.
 */
#include "TestMain.h"

#include "../panels/PanelFixture.h"
#include "ButtonEvents.h"
#include "core/ClockNotifications.h"
#include "core/Notifications.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/analog/AnalogSettingsPages.h"
#include "preferences/bend/BendSettingsPages.h"
#include "preferences/clocksettings/ClockSettingsPage.h"
#include "preferences/customize/CustomizePages.h"
#include "preferences/customize/SketchesTabsController.h"
#include "preferences/digital/DigitalSettingsPages.h"
#include "preferences/fantasy/FantasySettingsPages.h"
#include "preferences/hybrid/HybridSettingsPages.h"
#include "preferences/panels/SaveThemeSheet.h"
#include "settings/ClockTypeSettings.h"
#include "ui/buttons/LightButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/SlidingSheet.h"

#include <QLabel>
#include <QPointer>

namespace tst_ClockSettingsPage {

using namespace panel_test;

namespace {

const QString pinch = QString(TheCurrentClockSizeHasBeenChangedByPinchGesture);
const QString panelSet = QString(notificationChangeCustomizePanelsSet);
const QString menuSelection = QString(notificationMenuItemsChangeSelection);
const QString fixtureSelection = QStringLiteral("testClockSettingsSketchSelection");

QPainterPath square(qreal x, qreal y, qreal side)
{
    QPainterPath path;
    path.addRect(QRectF(x, y, side, side));
    return path;
}

// Two halves of a 100 x 100 canvas (y up), the left one selected at first.
SketchDescriptor fixtureSketch()
{
    SketchDescriptor d;
    // The squares are 50 high, so the parts fill y 0 to 50 and the rest of the canvas belongs to
    // no part. Points meant to hit a part must stay in that band, as (25, 25) and (75, 25) do.
    d.parts = {{0, square(0, 0, 50), "Left half"}, {1, square(50, 0, 50), "Right half"}};
    d.canvasSize = QSizeF(100, 100);
    d.notificationName = fixtureSelection;
    return d;
}

// A page of the type with the fixture sketch; `saves` counts Save theme.
ClockSettingsPage::Descriptor fixturePage(ClockType type, int *saves = nullptr)
{
    ClockSettingsPage::Descriptor d;
    d.type = type;
    d.title = QStringLiteral("Fixture");
    d.makeSketch = ClockSettingsPage::plainSketch(fixtureSketch());
    // Without a counter saveTheme stays empty, which makes the page fall back to the sheet of its
    // type. The lambda keeps the raw pointer, so the counter must outlive the page.
    if (saves)
        d.saveTheme = [saves] { ++*saves; };
    return d;
}

void resetAllClockSettings()
{
    resetAnalogSettings();
    // The loop puts back the live objects but does not clear the stored defaults, so a size
    // written by an earlier test may be loaded again. Tests that depend on a size set it first.
    for (const ClockTypeRow &row : clockTypeTable()) {
        ClockTypeSettings::live(row.type).resetToInitialState();
        ClockTypeSettings::live(row.type).loadFromDefaults();
    }
}

void moveOnSketch(SketchNavigator *sketch, QPointF canvas)
{
    // The point is given in canvas units and mapped with the sketch's current transform, so tests
    // hold at whatever size the page is laid out. The page needs its size before this is called.
    button_events::mouse(sketch, QEvent::MouseMove, sketch->canvasToWidget().map(canvas));
}

} // namespace

class TestClockSettingsPage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init() { resetAllClockSettings(); }

    // What the clock-type table gives each type's page.
    void followsItsClockType_data()
    {
        QTest::addColumn<ClockType>("type");
        QTest::addColumn<QString>("sketchIdentifier");
        QTest::addColumn<QString>("panels");
        QTest::addColumn<int>("themesPage");
        QTest::addColumn<QString>("redraw");
        QTest::addColumn<QString>("defaultsKey");
        // The expected values are written out here instead of being read from the clock-type
        // table, so a changed row in the table fails the test.
        QTest::newRow("analog") << ClockType::Analog << "analogSketch" << "analogPanels" << 5
                                << "notificationRedrawBackground03782" << "TPAnalogPreferences";
        QTest::newRow("digital") << ClockType::Digital << "digitalSketch" << "digitalPanels" << 6
                                 << "notificationRedrawBackgroundDigital" << "TPDigitalPreferences";
        QTest::newRow("fantasy seconds") << ClockType::FantasySeconds << "fantasySecondsSketch"
                                         << "fantasySecondsPanels" << 7
                                         << "notificationRedrawFantasySecondsBackground6544"
                                         << "TPFantasySPreferences";
        QTest::newRow("fantasy minutes") << ClockType::FantasyMinutes << "fantasyMinutesSketch"
                                         << "fantasyMinutesPanels" << 8
                                         << "notificationRedrawFantasyMinutesBackground65"
                                         << "TPFantasyMPreferences";
        // The spelling "hibrid" is part of the identifiers, the notification name and the defaults
        // key, so it has to match the table letter for letter.
        QTest::newRow("hybrid") << ClockType::Hybrid << "hibridSketch" << "hibridPanels" << 9
                                << "notificationRedrawHibridBackground948" << "TPHibridPreferencesValues";
        QTest::newRow("bend") << ClockType::Bend << "bendSketch" << "bendPanels" << 10
                              << "notificationRedrawBendBackground948" << "TPBendPreferencesValues";
    }
    void followsItsClockType()
    {
        QFETCH(ClockType, type);
        QFETCH(QString, sketchIdentifier);
        QFETCH(QString, panels);
        QFETCH(int, themesPage);
        QFETCH(QString, redraw);
        QFETCH(QString, defaultsKey);
        // The size is set before the page and the log exist: the page has to fetch 63 by itself
        // when shown, and the redraw this store causes is not in the log.
        ClockTypeSettings::setClockSize(type, 63);
        ClockSettingsPage page(fixturePage(type));
        page.resize(860, 290);
        QCOMPARE(page.objectName(), sketchIdentifier);
        NotificationLog log;

        page.show();
        QCOMPARE(log.objects(panelSet), QVariantList{panels});
        QCOMPARE(page.clockSizeSlider()->value(), 63);
        QVERIFY(page.sketchNavigator()->isSketchEnabled());
        // A page names its panel set at every show, not just the first, so that coming back to it
        // brings its panels back too.
        page.hide();
        page.show();
        QCOMPARE(log.objects(panelSet), (QVariantList{panels, panels}));
        // Moving the slider to the stored 63 must not take the path of a user's change, which
        // stores the size and posts a redraw, as the 41 further down does.
        QCOMPARE(log.count(redraw), 0); // showing writes no size

        emit page.loadThemeButton()->actionSent();
        QCOMPARE(log.objects(menuSelection), QVariantList{themesPage});

        // With the stored dictionary gone, the 41 found at the end can only have been written by
        // the slider. The log is cleared as well, so the redraw count starts from zero.
        UserDefaults::standard().removeObject(defaultsKey);
        log.clear();
        page.clockSizeSlider()->setValue(41);
        QCOMPARE(ClockTypeSettings::clockSize(type), 41.0);
        QCOMPARE(log.count(redraw), 1);
        QCOMPARE(UserDefaults::standard().dictionaryForKey(defaultsKey).value(QStringLiteral("clockSize")).toDouble(),
                 41.0);
    }

    // A part can be clicked wherever its hit area reaches: every area of
    // every type's sketch lies on the part of the sketch that shows in the
    // preferences window.
    void everyHitAreaLiesOnTheSketch_data()
    {
        QTest::addColumn<ClockType>("type");
        for (const ClockTypeRow &row : clockTypeTable())
            QTest::newRow(row.name.data()) << row.type;
    }
    void everyHitAreaLiesOnTheSketch()
    {
        QFETCH(ClockType, type);
        // The makers are registered before the content is built, so the real pages are there
        // whenever it asks for them.
        AnalogSettingsPages::registerPages();
        DigitalSettingsPages::registerPages();
        BendSettingsPages::registerPages();
        FantasySettingsPages::registerPages();
        HybridSettingsPages::registerPages();
        PreferencesWindowContent content;
        content.show();
        QVERIFY(QTest::qWaitForWindowExposed(&content));
        auto *sketches = content.findChild<SketchesTabsController *>();
        QVERIFY(sketches);
        sketches->changeTabToSketckWithIdentifier(QString(clockTypeRow(type).sketchIdentifier));
        auto *page = qobject_cast<ClockSettingsPage *>(sketches->currentWidget());
        QVERIFY(page);
        QCOMPARE(page->type(), type);
        // Runs the layout work the tab change left pending, so the sketch is measured at its final
        // size.
        QCoreApplication::processEvents();
        const SketchNavigator *sketch = page->sketchNavigator();
        // The visible region leaves out what the parents clip, so it can be smaller than the
        // sketch itself. It is empty for a widget that is not shown, hence the wait for exposure
        // above and the check below.
        const QRectF shown(sketch->visibleRegion().boundingRect());
        QVERIFY(!shown.isEmpty());
        QVERIFY(!sketch->descriptor().parts.empty());
        for (const SketchDescriptor::Part &part : sketch->descriptor().parts) {
            QVERIFY(!part.area.isEmpty());
            // The bounding box encloses the whole outline, so if the box fits, each point of the
            // part does. Mapping it to widget coordinates makes it comparable with the visible
            // region.
            const QRectF area = sketch->canvasToWidget().mapRect(part.area.boundingRect());
            QVERIFY2(shown.contains(area),
                     qPrintable(QStringLiteral("%1 reaches (%2, %3)-(%4, %5); shown (%6, %7)-(%8, %9) of %10 x %11")
                                    .arg(QLatin1String(part.labelKey))
                                    .arg(area.left()).arg(area.top()).arg(area.right()).arg(area.bottom())
                                    .arg(shown.left()).arg(shown.top()).arg(shown.right()).arg(shown.bottom())
                                    .arg(sketch->width()).arg(sketch->height())));
        }
        // Makers are kept per type outside this test, so empty ones are set again to stop later
        // tests from getting the real pages.
        for (const ClockTypeRow &row : clockTypeTable()) {
            CustomizePages::setSketchPageMaker(row.type, {});
            CustomizePages::setPanelSetMaker(row.type, {});
        }
    }

    void pinchFollowedOnlyWhileShown()
    {
        // Counts are compared with this starting value, as other objects may be observing the same
        // name.
        const int before = NotificationCenter::defaultCenter().observerCount(pinch);
        ClockSettingsPage page(fixturePage(ClockType::Digital));
        QVERIFY(!page.isObservingPinch());
        // Showing twice with a hide between must leave one observer. If hiding did not remove it,
        // the count would be before + 2.
        page.show();
        page.hide();
        page.show();
        QCOMPARE(NotificationCenter::defaultCenter().observerCount(pinch), before + 1);

        // The window stores the pinched size, then tells.
        NotificationLog log;
        // The store comes first because the notification carries no size: the page reads 72 from
        // the settings when told. That store posts the one redraw counted below; a page that wrote
        // the size back would make it two.
        ClockTypeSettings::setClockSize(ClockType::Digital, 72);
        NotificationCenter::defaultCenter().post(pinch);
        QCOMPARE(page.clockSizeSlider()->value(), 72);
        QCOMPARE(log.count(QString(notificationRedrawBackgroundDigital)), 1); // the window's store only

        page.hide();
        QCOMPARE(NotificationCenter::defaultCenter().observerCount(pinch), before);
        // The hidden page misses both the new size and the notification, so its slider stays at 72
        // although 30 is stored. It reads the stored size when it is next shown.
        ClockTypeSettings::setClockSize(ClockType::Digital, 30);
        NotificationCenter::defaultCenter().post(pinch);
        QCOMPARE(page.clockSizeSlider()->value(), 72);
    }

    // The label beside the sketch names the part under the pointer and moves
    // nothing else on the page.
    void infoLabelNamesTheHoveredPart()
    {
        ClockSettingsPage page(fixturePage(ClockType::Bend));
        page.resize(860, 290);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        SketchNavigator *sketch = page.sketchNavigator();
        QLabel *label = page.infoLabel();
        // The sketch holds the page's own label, so hovering a part changes that label directly.
        QCOMPARE(sketch->labelInfo(), label);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QString());
        // Geometry is relative to the parent widget, so these comparisons mean something only
        // while label, sketch and button all sit directly on the page.
        QVERIFY(label->geometry().left() > sketch->geometry().right());
        QVERIFY(label->geometry().top() > page.saveThemeButton()->geometry().bottom());
        QVERIFY(page.rect().contains(label->geometry()));

        const QRect buttonsBefore = page.saveThemeButton()->geometry();
        // (75, 25) is the centre of the second square and (25, 25) that of the first. Going from
        // one to the other without leaving the sketch must swap the name.
        moveOnSketch(sketch, QPointF(75, 25));
        QCOMPARE(label->text(), QStringLiteral("Right half"));
        moveOnSketch(sketch, QPointF(25, 25));
        QCOMPARE(label->text(), QStringLiteral("Left half"));
        // A layout answers a changed size hint through posted events. Without running them, a
        // button pushed aside by the new text would still report its old place.
        QCoreApplication::processEvents();
        QCOMPARE(page.saveThemeButton()->geometry(), buttonsBefore);
        button_events::leave(sketch);
        // Trimmed, so a label that keeps only blanks after the pointer leaves counts as empty.
        QCOMPARE(label->text().trimmed(), QString());
    }

    void saveThemeRunsTheTypesAction()
    {
        int saves = 0;
        ClockSettingsPage page(fixturePage(ClockType::Hybrid, &saves));
        page.show();
        // The log starts after the show, which posts the panel set. From here a page with its own
        // action must post nothing at all.
        NotificationLog log;
        emit page.saveThemeButton()->actionSent();
        emit page.saveThemeButton()->actionSent();
        QCOMPARE(saves, 2);
        QCOMPARE(log.names(), QStringList());
    }

    // Without an action of its own a page opens the shared sheet of its type,
    // a fresh one each time, over the preferences window only.
    void saveThemeOpensTheTypesSheetByDefault()
    {
        // With no duration the sheets need no time to slide, so the test does not wait on an
        // animation.
        SlidingSheet::setDuration(0);
        ClockSettingsPage page(fixturePage(ClockType::FantasyMinutes));
        // This test has not set a preferences window yet, so the click has nothing to open a sheet
        // over and must simply pass.
        emit page.saveThemeButton()->actionSent();
        QWidget window;
        window.resize(900, 600);
        QVERIFY(window.findChildren<SaveThemeSheet *>().isEmpty());

        preferencesWindowController() = &window;
        emit page.saveThemeButton()->actionSent();
        emit page.saveThemeButton()->actionSent();
        // The pointer is shared and the window lives on the stack, so it is cleared once the
        // clicks are done. The sheets are then looked up as children of the window.
        preferencesWindowController() = nullptr;
        const QList<SaveThemeSheet *> sheets = window.findChildren<SaveThemeSheet *>();
        QCOMPARE(sheets.size(), 2);
        for (SaveThemeSheet *sheet : sheets) {
            QCOMPARE(sheet->clockType(), ClockType::FantasyMinutes);
            // The guard turns null only when the sheet is deleted, so a sheet that merely hides on
            // cancel fails here. The check is retried because deletion may wait for the event
            // loop.
            QPointer<SaveThemeSheet> guard(sheet);
            sheet->cancelOperation();
            QTRY_VERIFY(guard.isNull());
        }
    }
};

TEMPELO_TEST_MAIN(TestClockSettingsPage)

} // namespace tst_ClockSettingsPage

#include "tst_ClockSettingsPage.moc"
