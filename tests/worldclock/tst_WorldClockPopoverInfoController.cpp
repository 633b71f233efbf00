/*
 * Checks the info popovers of a world clock with the time held at 10:00 UTC on 5 March 2025. The
 * grid tests hand a clock to a controller and call fillWorldClockInfo, which turns it into label
 * texts. The desktop tests use real windows in a fixed order: install the presenter, add clocks,
 * update their locations, present one in the shared popover, then act on the shared controller and
 * compare the grid and desktop lists in UserDefaults. Clock, lists, windows and time format are
 * global state, so init and cleanup reset them around each test.
 */
#include "TestMain.h"
#include "TextContrast.h"

#include "core/Globals.h"
#include "core/Notifications.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "ui/Popover.h"
#include "ui/windows/AppWindows.h"
#include "worldclock/DesktopWorldClockPopoverInfoController.h"
#include "worldclock/TransparentWorldClockWindow.h"
#include "worldclock/WorldClockDesktopController.h"
#include "worldclock/WorldClockPopoverInfoController.h"
#include "worldclock/ZoneTimeArithmetic.h"

#include <QLabel>
#include <QMap>

#include <memory>

namespace tst_WorldClockPopoverInfoController {

namespace {

// The offset of this zone is +05:45, so the minutes change along with the hour: 10:00 UTC is 15:45
// there, which the am/pm row expects as 03:45 pm.
const QString kathmandu = QStringLiteral("Asia/Kathmandu");

} // namespace

// Wednesday 5 March 2025, 10:00 UTC.
class tst_WorldClockPopoverInfoController : public QObject
{
    Q_OBJECT

private:
    // Owns the time source. Clock receives only the raw pointer, so this object has to live until
    // another pointer, or null, is set there.
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void initTestCase()
    {
        // The expected dates contain an English month name (05-Mar-2025), so the default locale is
        // fixed rather than taken from the machine that runs the tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void init()
    {
        // Qt Test calls init before every data row too, so each row starts at 10:00 again even if
        // the previous test advanced its clock.
        m_clock = std::make_unique<FakeClock>(QDateTime(QDate(2025, 3, 5), QTime(10, 0), QTimeZone::utc()));
        Clock::setCurrent(m_clock.get());
        worldClockUses12HourFormat = false;
        // Clocks left in either list by an earlier row would otherwise appear in the list
        // comparisons of the next one.
        UserDefaults::standard().removeObject(ClockInfo::gridKey());
        UserDefaults::standard().removeObject(DesktopWorldClockInfo::desktopKey());
    }

    void cleanup()
    {
        // The order matters: the windows close while the fake clock is still current, then Clock
        // lets go of the pointer, and only then is the object destroyed. Resetting m_clock first
        // would leave Clock with a dangling pointer.
        WorldClockDesktopController::closeAll();
        worldClockUses12HourFormat = false;
        Clock::setCurrent(nullptr);
        m_clock.reset();
    }

    // The city text is the clock's name, a comma and the part of the zone before the slash. An
    // empty name drops the comma as well, and a zone without a slash is shown whole. Times are
    // 10:00 plus the offset, for example 10:00 + 05:30 = 15:30 for Asia/Kolkata.
    void fillsTheFactsOfTheClock_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("offset");
        QTest::newRow("named clock") << "Paris" << "Europe/Paris" << false << "Paris, Europe" << "11:00"
                                     << "05-Mar-2025" << "+01:00";
        QTest::newRow("no name: the region alone") << "" << "Asia/Kolkata" << false << "Asia" << "15:30"
                                                   << "05-Mar-2025" << "+05:30";
        QTest::newRow("no slash: the whole zone") << "" << "UTC" << false << "UTC" << "10:00" << "05-Mar-2025"
                                                  << "+00:00";
        // 10:00 less ten hours is exactly midnight: the hour must read 00 and the date must stay
        // on 5 March, not slip to the 4th.
        QTest::newRow("west of UTC, at midnight") << "Honolulu" << "Pacific/Honolulu" << false
                                                     << "Honolulu, Pacific" << "00:00" << "05-Mar-2025" << "-10:00";
        // 10:00 - 05:00 = 05:00. The leading zero stays in the am/pm form, and the offset keeps
        // its own format.
        QTest::newRow("am/pm changes only the time") << "Lima" << "America/Lima" << true << "Lima, America"
                                                     << "05:00 am" << "05-Mar-2025" << "-05:00";
        QTest::newRow("afternoon in am/pm") << "Kathmandu" << kathmandu << true << "Kathmandu, Asia" << "03:45 pm"
                                            << "05-Mar-2025" << "+05:45";
    }
    void fillsTheFactsOfTheClock()
    {
        QFETCH(QString, name);
        QFETCH(QString, zone);
        QFETCH(bool, twelveHour);
        QFETCH(QString, city);
        QFETCH(QString, time);
        QFETCH(QString, date);
        QFETCH(QString, offset);
        worldClockUses12HourFormat = twelveHour;
        // The coordinates, longitude before latitude, are the same in every row whatever the zone.
        // That is fine because the expected sun times below are computed from the same pair.
        const ClockInfo clock(name, name, zone, 0, 7, 85.3, 27.7);

        WorldClockPopoverInfoController controller;
        controller.setClockInfo(clock);
        controller.fillWorldClockInfo();
        QCOMPARE(controller.cityAndCountryTextField()->text(), city);
        QCOMPARE(controller.timeTextField()->text(), time);
        QCOMPARE(controller.dateTextField()->text(), date);
        QCOMPARE(controller.utcTimeTextField()->text(), offset);
        // The expected texts come from the arithmetic helper itself, so this checks that the
        // labels receive its results, not that the astronomy is right. The check for a non-empty
        // sunrise keeps two empty strings from passing as a match.
        const ZoneTimeArithmetic::SunTexts sun = ZoneTimeArithmetic::sunriseSunsetTexts(zone, 85.3, 27.7);
        QVERIFY(!sun.sunrise.isEmpty());
        QCOMPARE(controller.sunriseTimeTextField()->text(), sun.sunrise);
        QCOMPARE(controller.sunsetTimeTextField()->text(), sun.sunset);
    }

    void labelsDoNotRefreshUntilFilledAgain()
    {
        WorldClockPopoverInfoController controller;
        controller.setClockInfo(ClockInfo(QStringLiteral("Paris"), QStringLiteral("Paris"),
                                          QStringLiteral("Europe/Paris"), 0, 1, 2.35, 48.85));
        controller.fillWorldClockInfo();
        // The label texts are a snapshot taken by the last fill. At 10:05 UTC the Paris label
        // still reads 11:00, and only the second fill brings it to 11:05.
        m_clock->advance(std::chrono::minutes(5));
        QCOMPARE(controller.timeTextField()->text(), QStringLiteral("11:00"));
        controller.fillWorldClockInfo();
        QCOMPARE(controller.timeTextField()->text(), QStringLiteral("11:05"));
    }

    void gridRemoveAsksForTheShownClock()
    {
        // Collects the object of each removal request. Comparing the whole list later proves both
        // the identifier and that the request was posted exactly once.
        QStringList asked;
        QObject observer;
        NotificationCenter::defaultCenter().addObserver(
            &observer, worldClockNotificationRemovaClockForSpecificIdentifier32,
            [&](const Notification &n) { asked.append(n.object.toString()); });
        // Only the identifier takes part in this test, so a clock without a name or zone is
        // enough.
        const ClockInfo clock;
        WorldClockPopoverInfoController controller;
        controller.setClockInfo(clock);
        controller.removeCurrentClock();
        QCOMPARE(asked, QStringList{clock.identifier});
        // init removed this key, so an invalid QVariant shows that the controller wrote no list of
        // its own: it only posts the request and leaves the change to whoever observes it.
        QCOMPARE(UserDefaults::standard().object(ClockInfo::gridKey()), QVariant());
    }

    // Removing from the desktop popover changes only the desktop list;
    // pinning back appends to the grid list first, then removes the desktop
    // clock. An unreadable grid list does not lose the clock.
    void desktopActionsChangeTheirLists_data()
    {
        QTest::addColumn<bool>("repin");
        QTest::addColumn<bool>("unreadableGrid");
        QTest::newRow("remove") << false << false;
        QTest::newRow("pin back") << true << false;
        QTest::newRow("pin back onto an unreadable grid list") << true << true;
    }
    void desktopActionsChangeTheirLists()
    {
        QFETCH(bool, repin);
        QFETCH(bool, unreadableGrid);
        const ClockInfo onGrid(QStringLiteral("Oslo"), QStringLiteral("Oslo"), QStringLiteral("Europe/Oslo"), 0, 3,
                               10.7, 59.9);
        // A plain string under the key cannot be loaded as a list of clocks. The other rows start
        // from a valid list holding Oslo, which must survive both actions.
        if (unreadableGrid)
            UserDefaults::standard().setObject(ClockInfo::gridKey(), QStringLiteral("garbage"));
        else
            ClockInfo::save(ClockInfo::gridKey(), {onGrid});
        const ClockInfo pinned(QStringLiteral("Lima"), QStringLiteral("Lima"), QStringLiteral("America/Lima"), 0, 4,
                               -77.0, -12.0);
        // Needed before anything is presented: the check below expects the shared controller to be
        // the popover's content already at that point.
        DesktopWorldClockPopoverInfoController::installPresenter();
        TransparentWorldClockWindow *window = WorldClockDesktopController::addAClockOnDesktopAt(QPoint(40, 40), pinned);
        QVERIFY(window && window->clockInfo());
        WorldClockDesktopController::updateLocations();

        DesktopWorldClockPopoverInfoController &controller = DesktopWorldClockPopoverInfoController::shared();
        QCOMPARE(desktopClockInfoPopover().contentViewController(), &controller);
        WorldClockDesktopController::presentInfo(window, QPoint(60, 60));
        QVERIFY(desktopClockInfoPopover().isShown());
        // The controller must hold the info of the very window that was passed in, since remove
        // and repin take no argument and act on whatever clock is shown.
        QCOMPARE(controller.desktopClockInfo(), *window->clockInfo());
        QCOMPARE(controller.cityAndCountryTextField()->text(), QStringLiteral("Lima, America"));

        if (repin)
            controller.repinCurrentClock();
        else
            controller.removeCurrentClock();

        // Both actions close the popover before they return, so this is checked without waiting.
        QVERIFY(!desktopClockInfoPopover().isShown());
        // Builds the expected list in stored order: remove gives Oslo alone, pin back gives Oslo
        // then Lima, and pin back onto the unreadable list gives Lima alone.
        QList<ClockInfo> expectedGrid;
        if (!unreadableGrid)
            expectedGrid.append(onGrid);
        if (repin)
            expectedGrid.append(pinned);
        QCOMPARE(ClockInfo::load(ClockInfo::gridKey()), expectedGrid);
        // The window may still be fading out when the action returns, so the window list and the
        // desktop list are polled, while the grid list above must be right at once.
        QTRY_VERIFY(WorldClockDesktopController::displayedClocksWindows().isEmpty());
        QTRY_VERIFY(DesktopWorldClockInfo::load(DesktopWorldClockInfo::desktopKey()).isEmpty());
    }

    // Each caption of the facts (Time, Date, UTC, Sunrise, Sunset) reads at
    // 4.5 : 1 on the white popover, quieter than the values as it is.
    void captionsRead()
    {
        WorldClockPopoverInfoController controller;
        controller.setClockInfo(ClockInfo(QStringLiteral("Kathmandu"), QStringLiteral("Kathmandu"), kathmandu, 0, 1,
                                          85.3, 27.7));
        controller.fillWorldClockInfo();
        // The controller is not shown in this test, so it gets its preferred size by hand; the
        // picture and the label rectangles then match the natural layout.
        controller.resize(controller.sizeHint());
        QImage picture(controller.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        // DrawChildren alone leaves out the controller's own background, so the labels are
        // measured against the white filled in above.
        controller.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        int captions = 0;
        for (const QLabel *label : controller.findChildren<QLabel *>()) {
            // Captions are found by their text; the labels with values, such as the time itself,
            // are skipped.
            if (!QStringList{QStringLiteral("Time"), QStringLiteral("Date"), QStringLiteral("UTC"),
                             QStringLiteral("Sunrise"), QStringLiteral("Sunset")}
                     .contains(label->text()))
                continue;
            ++captions;
            const double contrast = tempelo_test::contrastIn(picture, label->geometry());
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 %2 : 1").arg(label->text()).arg(contrast)));
        }
        // Guards the loop: a caption that was renamed or lost would be skipped silently, and with
        // no match at all the test would pass without measuring anything.
        QCOMPARE(captions, 5);
    }

    // The popover takes the size of what it shows now, whatever it showed
    // before: a long city reads whole after a short one and the popover
    // narrows again for the short one after it.
    void popoverFitsEachCityItShows_data()
    {
        // The first order catches a popover that stays too narrow for the long name, the second
        // one that stays wide after it.
        QTest::addColumn<QStringList>("order");
        QTest::newRow("long after short") << QStringList{QStringLiteral("Lima"), QStringLiteral("Kamchatka")};
        QTest::newRow("short after long") << QStringList{QStringLiteral("Kamchatka"), QStringLiteral("Lima")};
    }
    void popoverFitsEachCityItShows()
    {
        QFETCH(QStringList, order);
        const ClockInfo lima(QStringLiteral("Lima"), QStringLiteral("Lima"), QStringLiteral("America/Lima"), 0, 4,
                             -77.0, -12.0);
        const QString longest = QStringLiteral("Petropavlovsk-Kamchatsky");
        const ClockInfo kamchatka(longest, longest, QStringLiteral("Asia/Kamchatka"), 0, 5, 158.6, 53.0);
        DesktopWorldClockPopoverInfoController::installPresenter();
        QMap<QString, TransparentWorldClockWindow *> windows;
        windows[QStringLiteral("Lima")] = WorldClockDesktopController::addAClockOnDesktopAt(QPoint(40, 40), lima);
        // Both windows stay open through the loop, so the one shared popover passes from one clock
        // to the other.
        windows[QStringLiteral("Kamchatka")] =
            WorldClockDesktopController::addAClockOnDesktopAt(QPoint(300, 40), kamchatka);
        WorldClockDesktopController::updateLocations();
        DesktopWorldClockPopoverInfoController &controller = DesktopWorldClockPopoverInfoController::shared();
        // Keyed by city and not by position, so the final comparison is the same for both orders.
        QMap<QString, int> widths;
        for (const QString &name : std::as_const(order)) {
            WorldClockDesktopController::presentInfo(windows.value(name), QPoint(60, 60));
            QVERIFY(desktopClockInfoPopover().isShown());
            const QLabel *city = controller.cityAndCountryTextField();
            // The width the text takes on one line in the label's font. The contents rectangle has
            // to hold it, or the end of the name would be cut off.
            const int needed = city->fontMetrics().horizontalAdvance(city->text());
            QVERIFY2(city->contentsRect().width() >= needed,
                     qPrintable(QStringLiteral("%1: %2 of %3 px").arg(city->text()).arg(city->width()).arg(needed)));
            // Read while the popover still shows this city; the close below ends this pass, so the
            // next one presents from a closed state.
            widths[name] = desktopClockInfoPopover().width();
            DesktopWorldClockPopoverInfoController::closeShared();
        }
        QVERIFY2(widths.value(QStringLiteral("Lima")) < widths.value(QStringLiteral("Kamchatka")),
                 qPrintable(QStringLiteral("%1 and %2").arg(widths.value(QStringLiteral("Lima")))
                                .arg(widths.value(QStringLiteral("Kamchatka")))));
    }

    // A clock pinned back to the grid is stored in the grid's list alone,
    // whatever the moment of the quit (the quit stores the desktop's clocks,
    // as every move of a desktop clock does).
    void pinnedBackClockIsStoredOnce_data()
    {
        QTest::addColumn<bool>("quitDuringFade");
        QTest::newRow("quit during the fade") << true;
        QTest::newRow("quit after the fade") << false;
    }
    void pinnedBackClockIsStoredOnce()
    {
        QFETCH(bool, quitDuringFade);
        const ClockInfo stays(QStringLiteral("Oslo"), QStringLiteral("Oslo"), QStringLiteral("Europe/Oslo"), 0, 3,
                              10.7, 59.9);
        const ClockInfo pinned(QStringLiteral("Lima"), QStringLiteral("Lima"), QStringLiteral("America/Lima"), 0, 4,
                               -77.0, -12.0);
        // Starts from an empty grid list, so the list must end up as exactly the pinned clock.
        ClockInfo::save(ClockInfo::gridKey(), {});
        DesktopWorldClockPopoverInfoController::installPresenter();
        TransparentWorldClockWindow *window = WorldClockDesktopController::addAClockOnDesktopAt(QPoint(40, 40), pinned);
        WorldClockDesktopController::addAClockOnDesktopAt(QPoint(300, 40), stays);
        WorldClockDesktopController::updateLocations();
        WorldClockDesktopController::presentInfo(window, QPoint(60, 60));
        DesktopWorldClockPopoverInfoController::shared().repinCurrentClock();
        // Straight after repinning, the fading window still counts, so there are two windows.
        // Waiting until one is left puts the second row past the fade.
        if (!quitDuringFade)
            QTRY_COMPARE(WorldClockDesktopController::displayedClocksWindows().size(), 1);
        else
            QCOMPARE(WorldClockDesktopController::displayedClocksWindows().size(), 2);

        // Does by hand what the quit does. During the fade two windows are displayed, yet
        // displayedClockInfos must already leave out the repinned one, or Lima would be stored in
        // both lists.
        UserDefaults::standard().setObject(
            DesktopWorldClockInfo::desktopKey(),
            DesktopWorldClockInfo::archive(WorldClockDesktopController::displayedClockInfos()));

        QCOMPARE(ClockInfo::load(ClockInfo::gridKey()), QList<ClockInfo>{pinned});
        const QList<DesktopWorldClockInfo> desktop = DesktopWorldClockInfo::load(DesktopWorldClockInfo::desktopKey());
        // The size comes first: a failed QCOMPARE leaves the function, so first() is not called on
        // an empty list.
        QCOMPARE(desktop.size(), 1);
        QCOMPARE(desktop.first().identifier, stays.identifier);
    }
};

TEMPELO_TEST_MAIN(tst_WorldClockPopoverInfoController)

} // namespace tst_WorldClockPopoverInfoController

#include "tst_WorldClockPopoverInfoController.moc"
