/*
 * Checks how the sketch tabs replace the clock window on the desktop when another clock type is
 * chosen. A switch starts from an arrow notification, from goToNextSketch or goToPreviousSketch,
 * or from changeClockWindowsOnScreenWithSender with a sketch identifier; selecting a tab by
 * notification or showing the tabs switches nothing. The outcome is read from program-wide state:
 * the current clock window, the current type, the stored window identifier and the type's live and
 * stored settings. A static step trace records the order of the work in m_steps, and a probe on
 * the redraw notification captures the state in the middle of a switch.
 */
#include "TestMain.h"

#include "ClockTypes.h"
#include "CustomizeFixture.h"
#include "preferences/analog/AnalogSettingsPages.h"
#include "preferences/clocksettings/ClockSettingsPage.h"
#include "preferences/customize/SketchesTabsController.h"
#include "preferences/digital/DigitalSettingsPages.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/windows/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <memory>

namespace tst_SketchesTabsController {

using namespace customize_test;

namespace {

// What a clock switch has done by the time the new type's background
// notification goes out.
struct AtRedraw
{
    // Counts the posts; the other fields hold what the latest one found. A savedKeys of 1 means
    // that only the setting put there by storeOneSetting is stored, so the save has not run yet.
    int posts = 0;
    QPoint origin;
    bool visible = false;
    QString stored;
    SettingValue value;
    int savedKeys = 0;
    bool samplerRunning = false;
};

// A switch on whose load the background is not redrawn, so a load shows
// only in its value.
int quietSetting(ClockType type)
{
    const LiveSettings &live = ClockTypeSettings::live(type);
    // Takes the first match in descriptor order, so storedValue, liveValue and storeOneSetting
    // agree on the setting for a given type. A setting that posted the redraw itself would upset
    // the tests that expect exactly one post.
    for (const SettingDescriptor &s : live.descriptor().settings)
        if (s.kind == SettingKind::Flag && !s.posts.contains(QString(clockTypeRow(type).redrawBackground)))
            return s.id;
    // qFatal ends the program, so the function needs no value to return here.
    qFatal("no quiet setting");
}

// Worked out from the setting's descriptor and not read from the defaults, so it can be compared
// with the live value before and after a switch.
SettingValue storedValue(ClockType type)
{
    return tempelo_test::otherValue(ClockTypeSettings::live(type).setting(quietSetting(type)), 1);
}

SettingValue liveValue(ClockType type)
{
    return ClockTypeSettings::live(type).value(quietSetting(type));
}

// Stores one setting of the type alone, so a load is seen in the live
// settings and a save in the number of stored keys.
void storeOneSetting(ClockType type)
{
    const SettingDescriptor &s = ClockTypeSettings::live(type).setting(quietSetting(type));
    // Replaces the type's whole dictionary, leaving exactly one key. Any count above 1 later on
    // means the switch has saved the full settings.
    UserDefaults::standard().setObject(clockTypeRow(type).defaultsKey,
                                       QVariantMap{{s.key, LiveSettings::toStored(s.kind, storedValue(type))}});
}

int storedKeyCount(ClockType type)
{
    return int(UserDefaults::standard().dictionaryForKey(clockTypeRow(type).defaultsKey).size());
}

// An old clock window on the desktop, as the launch leaves it.
QWidget *openClock(ClockType type, QPoint origin, qint64 level)
{
    // Brings all the state a switch starts from into line: the current window, its position and
    // level, the current type and the stored identifier. The returned pointer does not own the
    // window, and a switch deletes it, so tests that look at it afterwards hold it in a QPointer.
    QWidget *window = Storyboard::instantiate(clockTypeRow(type).windowIdentifier);
    setCurrentClockWindow(window);
    window->move(origin);
    setClockWindowLevel(window, level);
    window->show();
    currentClockType = clockTypeIndex(type);
    storeWindow(type);
    return window;
}

} // namespace

class TestSketchesTabsController : public QObject
{
    Q_OBJECT

    QStringList m_steps;
    // The receiver under which a test observes the redraw. The handler of watchRedraw writes
    // through a pointer to a local of the test, so cleanup drops the probe before it resets the
    // program state.
    std::unique_ptr<QObject> m_probe;

    // The tabs stay hidden. Showing them selects the page of the stored type, so only tests that
    // want this call show().
    std::unique_ptr<SketchesTabsController> makeTabs()
    {
        auto tabs = std::make_unique<SketchesTabsController>();
        tabs->resize(600, 280);
        return tabs;
    }

    // A hidden preferences window, so being brought to front shows.
    QWidget *openPreferences()
    {
        auto *window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(QStringLiteral("preferencesWindow"));
        preferencesWindowController() = window;
        return window;
    }

    // Records the state at the moment the redraw is posted. It must be called before the switch,
    // because the post goes out inside that call, and seen must live as long as posts can arrive.
    void watchRedraw(ClockType type, AtRedraw *seen)
    {
        m_probe = std::make_unique<QObject>();
        NotificationCenter::defaultCenter().addObserver(
            m_probe.get(), QString(clockTypeRow(type).redrawBackground), [type, seen](const Notification &n) {
                // QVERIFY returns from this handler only. The test is still marked as failed, and
                // the post is not counted.
                QVERIFY(!n.object.isValid());
                QWidget *w = currentClockWindowController().data();
                ++seen->posts;
                // A clock may be missing here, as when the scene makes no window; the position is
                // then recorded as (-1, -1).
                seen->origin = w ? w->pos() : QPoint(-1, -1);
                seen->visible = w && w->isVisible();
                seen->stored = storedWindow();
                seen->value = liveValue(type);
                seen->savedKeys = storedKeyCount(type);
                seen->samplerRunning = SystemInfo::systemInfoTimerIsRunning();
            });
    }

private slots:
    void initTestCase() { initProgram(); }

    void init()
    {
        resetProgramState();
        m_steps.clear();
        // The trace belongs to the class and not to one controller, so it can be set before a test
        // builds its tabs. A test that expects no switch checks that m_steps is empty.
        SketchesTabsController::setStepTrace([this](const char *step) { m_steps << QString::fromLatin1(step); });
    }

    void cleanup()
    {
        m_probe.reset();
        resetProgramState();
    }

    void pagesFollowTheClockTypeTable()
    {
        auto tabs = makeTabs();
        QCOMPARE(tabs->count(), clockTypeCount);
        for (const ClockTypeRow &row : clockTypeTable())
            QCOMPARE(SketchesTabsController::sketchIdentifierAt(clockTypeIndex(row.type)), QString(row.sketchIdentifier));
        // The index one past the end and the one before the start both give an empty identifier.
        QVERIFY(SketchesTabsController::sketchIdentifierAt(clockTypeCount).isEmpty());
        QVERIFY(SketchesTabsController::sketchIdentifierAt(-1).isEmpty());
    }

    // Every type has its face now.
    void theRingStopsAtTypesWithAFaceByDefault()
    {
        // Nothing calls setLanded here, so this reads the default set of types.
        for (const ClockTypeRow &row : clockTypeTable())
            QVERIFY2(SketchesTabsController::isLanded(row.type), row.name.data());
    }

    void ringSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QList<int>>("landed");
        QTest::addColumn<int>("target");
        // The step moves one index at a time in its direction, wraps at the ends and stops at the
        // first landed type. The numbers are clock type indexes, from 0 for analog to 5 for bend.
        const QList<int> all{0, 1, 2, 3, 4, 5};
        QTest::newRow("next from bend wraps to analog") << 5 << true << all << 0;
        QTest::newRow("previous from analog wraps to bend") << 0 << false << all << 5;
        QTest::newRow("next from analog") << 0 << true << all << 1;
        QTest::newRow("previous from hybrid") << 4 << false << all << 3;
        // The ring comes round to the start itself. This is still a full switch: ringSteps expects
        // the old window to be gone and a new one of the same type in its place.
        QTest::newRow("only analog: next lands on analog") << 0 << true << QList<int>{0} << 0;
        QTest::newRow("only analog: previous lands on analog") << 0 << false << QList<int>{0} << 0;
        QTest::newRow("next skips unlanded") << 0 << true << QList<int>{0, 3} << 3;
        QTest::newRow("next skips unlanded round the end") << 3 << true << QList<int>{0, 2, 3} << 0;
        // From 0 the step wraps to 5, passes 5 and 4, which are not in the set, and stops at 3.
        QTest::newRow("previous skips unlanded round the start") << 0 << false << QList<int>{0, 2, 3} << 3;
        // The start need not be landed: from 1 the step passes 2 to 5 and wraps to 0.
        QTest::newRow("from an unlanded type") << 1 << true << QList<int>{0} << 0;
    }
    void ringSteps()
    {
        QFETCH(int, start);
        QFETCH(bool, next);
        QFETCH(QList<int>, landed);
        QFETCH(int, target);
        std::set<ClockType> types;
        for (int i : landed)
            types.insert(*clockTypeFromIndex(i));
        setLanded(types);
        // Also makes start the current type, which is where the new tabs begin.
        QPointer<QWidget> old = openClock(*clockTypeFromIndex(start), QPoint(300, 200), clockWindowLevelNormal);
        auto tabs = makeTabs();
        QCOMPARE(tabs->currentIndex(), start);

        // Goes through the notification and not through a direct call, so the controller's
        // observers are tested as well.
        NotificationCenter::defaultCenter().post(next ? nextArrowCustomizeAction : backArrowCustomizeAction);

        const ClockTypeRow &row = clockTypeRow(*clockTypeFromIndex(target));
        QCOMPARE(tabs->currentIndex(), target);
        // The old window must already be deleted when the post returns, not at some later turn of
        // the event loop.
        QVERIFY(!old);
        QVERIFY(currentClockWindowController());
        QCOMPARE(currentClockWindowController()->objectName(), QString(row.windowIdentifier));
        QCOMPARE(currentClockType, target);
        QCOMPARE(storedWindow(), QString(row.windowIdentifier));
    }

    void nothingLandedStepsNowhere()
    {
        // With no landed type the search has no place to stop, so it has to give up after the ring
        // and leave the window alone.
        setLanded({});
        QPointer<QWidget> old = openClock(ClockType::Analog, QPoint(300, 200), clockWindowLevelNormal);
        auto tabs = makeTabs();
        tabs->goToNextSketch();
        tabs->goToPreviousSketch();
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(currentClockWindowController().data(), old.data());
        QVERIFY(m_steps.isEmpty());
    }

    void switchRunsTheTypesStepsInOrder_data()
    {
        // The two flags follow from the steps. storedBeforeRedraw is true where "store" stands
        // before "post"; placedAgainAfterRedraw is true where an "origin" stands after "post".
        // Analog has its second origin before the post, so its second flag is false. For
        // fantasy-seconds both are true.
        QTest::addColumn<ClockType>("type");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("storedBeforeRedraw");
        QTest::addColumn<bool>("placedAgainAfterRedraw");
        QTest::newRow("analog") << ClockType::Analog << "origin show load origin store post save" << true << false;
        QTest::newRow("digital") << ClockType::Digital << "origin show load post save origin store" << false << true;
        QTest::newRow("fantasy-seconds")
            << ClockType::FantasySeconds << "origin show store load post save origin" << true << true;
        QTest::newRow("fantasy-minutes")
            << ClockType::FantasyMinutes << "origin show load post save origin store" << false << true;
        QTest::newRow("hibrid") << ClockType::Hybrid << "origin show sampler load post save origin store" << false
                                << true;
        QTest::newRow("bend") << ClockType::Bend << "origin show load post save origin store" << false << true;
    }
    void switchRunsTheTypesStepsInOrder()
    {
        QFETCH(ClockType, type);
        QFETCH(QString, steps);
        QFETCH(bool, storedBeforeRedraw);
        QFETCH(bool, placedAgainAfterRedraw);
        // The other type, so the stored identifier changes.
        const ClockType from = type == ClockType::Analog ? ClockType::Bend : ClockType::Analog;
        const QPoint origin(321, 123);
        openClock(from, origin, clockWindowLevelNormal);
        storeOneSetting(type);
        // Guards the check below: if the two values were equal already, a missing load would go
        // unnoticed.
        QVERIFY(liveValue(type) != storedValue(type));
        // Makes the fake window move when it is redrawn, so the end position tells whether the
        // switch placed the window once more after the post.
        FakeClockWindow::shiftOnRedraw = QPoint(7, 5);
        AtRedraw seen;
        watchRedraw(type, &seen);
        auto tabs = makeTabs();
        // Leaves only the steps of the switch itself to compare.
        m_steps.clear();

        tabs->changeClockWindowsOnScreenWithSender(clockTypeRow(type).sketchIdentifier);

        QCOMPARE(m_steps.join(' '), steps);
        QCOMPARE(seen.posts, 1);
        // At the time of the post the new window is already shown at the old one's position and
        // holds the loaded settings.
        QCOMPARE(seen.origin, origin);
        QVERIFY(seen.visible);
        QCOMPARE(seen.stored, QString(clockTypeRow(storedBeforeRedraw ? type : from).windowIdentifier));
        QVERIFY(seen.value == storedValue(type));
        // The save follows the post, so one key is stored here and more than one at the end of the
        // test.
        QCOMPARE(seen.savedKeys, 1);
        // Hybrid alone starts the sampler, and does so before its redraw goes out.
        QCOMPARE(seen.samplerRunning, type == ClockType::Hybrid);

        // The redraw moves the window from (321, 123) to (328, 128). Types with an origin step
        // after the post bring it back to (321, 123); analog keeps the shift.
        QCOMPARE(currentClockWindowController()->pos(), placedAgainAfterRedraw ? origin : origin + QPoint(7, 5));
        QCOMPARE(storedWindow(), QString(clockTypeRow(type).windowIdentifier));
        QVERIFY(storedKeyCount(type) > 1);
        QCOMPARE(currentClockType, clockTypeIndex(type));
        QCOMPARE(currentClockWindowController()->windowTitle(), QString("Tempelo PRO"));
    }

    void newWindowKeepsTheLevel_data()
    {
        QTest::addColumn<qint64>("level");
        QTest::newRow("above every window") << clockWindowLevelAbove;
        QTest::newRow("normal") << clockWindowLevelNormal;
        QTest::newRow("behind windows") << clockWindowLevelBehind;
    }
    void newWindowKeepsTheLevel()
    {
        QFETCH(qint64, level);
        QPointer<QWidget> old = openClock(ClockType::Analog, QPoint(500, 400), level);
        QWidget *preferences = openPreferences();
        auto tabs = makeTabs();
        tabs->changeClockWindowsOnScreenWithSender(QStringLiteral("digitalSketch"));
        // The old window does not survive the call, so its level and position have to be taken
        // from it before it goes.
        QVERIFY(!old);
        QWidget *clock = currentClockWindowController().data();
        QCOMPARE(clockWindowLevel(clock), level);
        QCOMPARE(clock->pos(), QPoint(500, 400));
        QVERIFY(clock->isVisible());
        // The preferences window is shown in front again.
        QVERIFY(preferences->isVisible());
    }

    // A taller window keeps the old one's lower-left corner, then comes
    // wholly onto the screen's available area, moved in only as far as it must.
    void newWindowKeepsTheLowerLeftCorner_data()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::addColumn<QPoint>("oldOrigin");
        QTest::addColumn<QPoint>("newOrigin");
        // Screen y grows downwards. The expected values fit an old window 120 high: its lower edge
        // is at 300 + 120 = 420, and a new one 300 high must then start at 420 - 300 = 120.
        QTest::newRow("grows upwards") << area.topLeft() + QPoint(100, 300) << area.topLeft() + QPoint(100, 120);
        // The lower edge is at 120, which would put the new top at 120 - 300 = -180, above the
        // area. It is held at 0 and the lower edge gives way.
        QTest::newRow("held down at the top") << area.topLeft() + QPoint(100, 0) << area.topLeft() + QPoint(100, 0);
        // QRect::right() and bottom() name the last pixel inside, hence the + 1. The old window,
        // 200 by 120, sits in the lower right corner. The new one is 300 wide and would reach 100
        // pixels past the right edge, so it moves left by 100, while its lower edge still fits.
        QTest::newRow("pulled in from the right")
            << QPoint(area.right() + 1 - 200, area.bottom() + 1 - 120)
            << QPoint(area.right() + 1 - 300, area.bottom() + 1 - 300);
    }
    void newWindowKeepsTheLowerLeftCorner()
    {
        QFETCH(QPoint, oldOrigin);
        QFETCH(QPoint, newOrigin);
        // Replaces the scene before the switch that makes its window, so the new clock has a known
        // size, larger than the old one.
        Storyboard::registerScene(QStringLiteral("bendWindow"), [] {
            auto *window = new FakeClockWindow(ClockType::Bend);
            window->setFixedSize(300, 300);
            return window;
        });
        openClock(ClockType::Analog, oldOrigin, clockWindowLevelNormal);
        auto tabs = makeTabs();
        tabs->changeClockWindowsOnScreenWithSender(QStringLiteral("bendSketch"));
        QCOMPARE(currentClockWindowController()->pos(), newOrigin);
    }

    // With no old window there is neither a position nor a level to take over, so the scene's own
    // origin and the normal level remain.
    void withoutAClockTheNewOneStaysWhereItsSceneSetsIt()
    {
        auto tabs = makeTabs();
        tabs->changeClockWindowsOnScreenWithSender(QStringLiteral("bendSketch"));
        QWidget *clock = currentClockWindowController().data();
        QVERIFY(clock);
        QCOMPARE(clock->pos(), sceneOrigin);
        QCOMPARE(clockWindowLevel(clock), clockWindowLevelNormal);
        QVERIFY(!(clock->windowFlags() & (Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint)));
        QCOMPARE(currentClockType, clockTypeIndex(ClockType::Bend));
    }

    void unknownIdentifierChangesNothing_data()
    {
        // The identifier must match a sketch identifier exactly, including its case. Names from
        // the neighbouring columns of the clock type table are not accepted.
        QTest::addColumn<QString>("identifier");
        QTest::newRow("empty") << QString();
        QTest::newRow("a window identifier") << QStringLiteral("digitalWindow");
        QTest::newRow("another case") << QStringLiteral("DigitalSketch");
        QTest::newRow("a panel set") << QStringLiteral("digitalPanels");
    }
    void unknownIdentifierChangesNothing()
    {
        QFETCH(QString, identifier);
        QPointer<QWidget> old = openClock(ClockType::Analog, QPoint(300, 200), clockWindowLevelAbove);
        QWidget *preferences = openPreferences();
        // Gives the digital type exactly one stored key, so an unwanted save would show as a
        // higher count.
        storeOneSetting(ClockType::Digital);
        auto tabs = makeTabs();
        tabs->changeClockWindowsOnScreenWithSender(identifier);
        QVERIFY(old);
        QCOMPARE(currentClockWindowController().data(), old.data());
        QVERIFY(old->isVisible());
        QCOMPARE(old->pos(), QPoint(300, 200));
        QCOMPARE(currentClockType, clockTypeIndex(ClockType::Analog));
        QCOMPARE(storedWindow(), QString("analogWindow"));
        // The preferences window started hidden, so it would be visible if the switch had gone as
        // far as bringing it to the front.
        QVERIFY(!preferences->isVisible());
        QCOMPARE(storedKeyCount(ClockType::Digital), 1);
        QVERIFY(m_steps.isEmpty());
    }

    // The scene makes no window: no clock on the desktop, yet the type's
    // settings are loaded, redrawn and saved and the type is stored.
    void aSceneWithoutAWindowLeavesNoClock()
    {
        Storyboard::registerScene(QStringLiteral("digitalWindow"), [] { return nullptr; });
        QPointer<QWidget> old = openClock(ClockType::Analog, QPoint(300, 200), clockWindowLevelAbove);
        storeOneSetting(ClockType::Digital);
        AtRedraw seen;
        watchRedraw(ClockType::Digital, &seen);
        auto tabs = makeTabs();
        tabs->changeClockWindowsOnScreenWithSender(QStringLiteral("digitalSketch"));
        // The old window is removed even though nothing replaces it.
        QVERIFY(!old);
        QVERIFY(!currentClockWindowController());
        QCOMPARE(seen.posts, 1);
        QVERIFY(seen.value == storedValue(ClockType::Digital));
        QVERIFY(storedKeyCount(ClockType::Digital) > 1);
        QCOMPARE(currentClockType, clockTypeIndex(ClockType::Digital));
        QCOMPARE(storedWindow(), QString("digitalWindow"));
    }

    void unloadedSettingsAreNotSaved()
    {
        // A load that is still running elsewhere when the switch saves.
        auto tabs = makeTabs();
        storeOneSetting(ClockType::Bend);
        m_probe = std::make_unique<QObject>();
        // For bend the steps run load, post, save. Clearing the flag inside the post therefore
        // falls between load and save, and the save must then leave the single stored key as it
        // is.
        NotificationCenter::defaultCenter().addObserver(m_probe.get(), QString(clockTypeRow(ClockType::Bend).redrawBackground),
                                                        [](const Notification &) {
                                                            ClockTypeSettings::live(ClockType::Bend).setIsLoaded(false);
                                                        });
        tabs->changeClockWindowsOnScreenWithSender(QStringLiteral("bendSketch"));
        QCOMPARE(storedKeyCount(ClockType::Bend), 1);
    }

    void hybridTwiceStartsOneSampler()
    {
        auto tabs = makeTabs();
        tabs->changeClockWindowsOnScreenWithSender(QStringLiteral("hibridSketch"));
        QVERIFY(SystemInfo::systemInfoTimerIsRunning());
        QPointer<QTimer> timer = SystemInfo::systemInfoTimer();
        QVERIFY(timer && timer->isActive());
        // Counts the timers owned directly by the application. A second sampler added there would
        // raise the count even if systemInfoTimer() still returned the first.
        const auto timersBefore = qApp->findChildren<QTimer *>(Qt::FindDirectChildrenOnly).size();
        tabs->changeClockWindowsOnScreenWithSender(QStringLiteral("hibridSketch"));
        QCOMPARE(SystemInfo::systemInfoTimer(), timer);
        QCOMPARE(qApp->findChildren<QTimer *>(Qt::FindDirectChildrenOnly).size(), timersBefore);
        // Later switches leave it running.
        tabs->changeClockWindowsOnScreenWithSender(QStringLiteral("analogSketch"));
        QVERIFY(timer && timer->isActive());
        QVERIFY(SystemInfo::systemInfoTimerIsRunning());
    }

    void otherTypesStartNoSampler()
    {
        auto tabs = makeTabs();
        for (const char *sketch : {"analogSketch", "digitalSketch", "fantasySecondsSketch", "fantasyMinutesSketch", "bendSketch"})
            tabs->changeClockWindowsOnScreenWithSender(QString::fromLatin1(sketch));
        QVERIFY(!SystemInfo::systemInfoTimerIsRunning());
        // The timer must be absent, not just stopped. This relies on the reset between tests to
        // remove the one hybridTwiceStartsOneSampler leaves running.
        QVERIFY(!SystemInfo::systemInfoTimer());
    }

    void selectionByIdentifier_data()
    {
        QTest::addColumn<QVariant>("object");
        QTest::addColumn<int>("index");
        QTest::newRow("bend sketch") << QVariant(QStringLiteral("bendSketch")) << 5;
        QTest::newRow("hybrid sketch") << QVariant(QStringLiteral("hibridSketch")) << 4;
        QTest::newRow("no object") << QVariant() << 0;
        // The number 5 would be a valid tab index but is not taken as one; the selection stays at
        // 0.
        QTest::newRow("a number") << QVariant(5) << 0;
        QTest::newRow("a window identifier") << QVariant(QStringLiteral("bendWindow")) << 0;
        // QVariant could convert these bytes to a matching text, so the row shows that only a real
        // text is accepted.
        QTest::newRow("bytes") << QVariant(QByteArray("bendSketch")) << 0;
    }
    void selectionByIdentifier()
    {
        QFETCH(QVariant, object);
        QFETCH(int, index);
        QPointer<QWidget> clock = openClock(ClockType::Analog, QPoint(300, 200), clockWindowLevelNormal);
        auto tabs = makeTabs();
        NotificationCenter::defaultCenter().post(notificationChangeClockTypeByIdentifier, object);
        QCOMPARE(tabs->currentIndex(), index);
        // Only the tab changes. Unlike an arrow, this notification leaves the clock window, the
        // current type and the stored identifier alone.
        QCOMPARE(currentClockWindowController().data(), clock.data());
        QCOMPARE(currentClockType, clockTypeIndex(ClockType::Analog));
        QCOMPARE(storedWindow(), QString("analogWindow"));
        QVERIFY(m_steps.isEmpty());
    }

    void showingSelectsTheStoredTypeWithoutSwitching_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("bend") << QVariant(QStringLiteral("bendWindow")) << 5;
        QTest::newRow("fantasy minutes") << QVariant(QStringLiteral("fantasyMWindow")) << 3;
        // The tabs start at fantasy seconds, index 2, so a stored value that names no window shows
        // up as an unchanged 2 and not as a fall back to 0.
        QTest::newRow("unknown window") << QVariant(QStringLiteral("sundialWindow")) << 2;
        QTest::newRow("a sketch identifier") << QVariant(QStringLiteral("bendSketch")) << 2;
        QTest::newRow("not a text") << QVariant(5) << 2;
    }
    void showingSelectsTheStoredTypeWithoutSwitching()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, index);
        storeWindow(ClockType::FantasySeconds);
        auto tabs = makeTabs();
        QCOMPARE(tabs->currentIndex(), 2);
        // Changes the stored identifier behind the controller's back, so the new index can only
        // come from show() reading it again.
        UserDefaults::standard().setObject(QStringLiteral("kTPCurrentClockWindow"), stored);
        tabs->show();
        QCOMPARE(tabs->currentIndex(), index);
        QVERIFY(!currentClockWindowController());
        QCOMPARE(currentClockType, clockTypeNone);
        QVERIFY(m_steps.isEmpty());
    }

    void observersEndWithTheController()
    {
        // Other observers of this name may exist, so the test compares with the count found at the
        // start.
        const int before = NotificationCenter::defaultCenter().observerCount(nextArrowCustomizeAction);
        {
            auto tabs = makeTabs();
            QCOMPARE(NotificationCenter::defaultCenter().observerCount(nextArrowCustomizeAction), before + 1);
        }
        QCOMPARE(NotificationCenter::defaultCenter().observerCount(nextArrowCustomizeAction), before);
        // No controller is left to react, so the post must run no step.
        NotificationCenter::defaultCenter().post(nextArrowCustomizeAction);
        QVERIFY(m_steps.isEmpty());
    }

    // Runs last: it puts the real sketch pages in. A switch shows the new
    // type's page before it loads the type's settings: the size slider then
    // shows the stored size, not what the settings held before.
    void sizeSliderShowsTheSizeOfTheTypeSwitchedTo_data()
    {
        QTest::addColumn<bool>("next");
        QTest::addColumn<ClockType>("from");
        QTest::addColumn<ClockType>("to");
        QTest::newRow("next: analog to digital") << true << ClockType::Analog << ClockType::Digital;
        QTest::newRow("back: digital to analog") << false << ClockType::Digital << ClockType::Analog;
    }
    void sizeSliderShowsTheSizeOfTheTypeSwitchedTo()
    {
        QFETCH(bool, next);
        QFETCH(ClockType, from);
        QFETCH(ClockType, to);
        AnalogSettingsPages::registerPages();
        DigitalSettingsPages::registerPages();
        setLanded({ClockType::Analog, ClockType::Digital});
        ClockTypeSettings::setClockSize(to, 70);
        ClockTypeSettings::live(to).saveToDefaults();
        // The store now holds 70. Clearing the flag first keeps the following change to 30 in the
        // live settings only, as unloaded settings are not saved. If the switch skipped the load,
        // the slider would show 30.
        ClockTypeSettings::live(to).setIsLoaded(false);
        ClockTypeSettings::setClockSize(to, 30);
        openClock(from, QPoint(300, 200), clockWindowLevelNormal);
        auto tabs = makeTabs();
        tabs->show();
        QVERIFY(QTest::qWaitForWindowExposed(tabs.get()));

        NotificationCenter::defaultCenter().post(next ? nextArrowCustomizeAction : backArrowCustomizeAction);

        QCOMPARE(tabs->currentIndex(), clockTypeIndex(to));
        ClockSettingsPage *page = nullptr;
        // The tabs hold settings pages of more than one type, so the page is picked by its type.
        for (ClockSettingsPage *p : tabs->findChildren<ClockSettingsPage *>())
            if (p->type() == to)
                page = p;
        QVERIFY(page);
        // Waits in the event loop until the page is visible, and fails only when the time runs
        // out.
        QTRY_VERIFY(page->isVisible());
        QCOMPARE(ClockTypeSettings::clockSize(to), 70.0);
        QCOMPARE(page->clockSizeSlider()->value(), 70);
    }
};

TEMPELO_TEST_MAIN(TestSketchesTabsController)

} // namespace tst_SketchesTabsController

#include "tst_SketchesTabsController.moc"
