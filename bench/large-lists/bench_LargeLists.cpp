// Ten thousand alarms and ten thousand saved themes, in a data folder of its
// own. Prints the time the bell's popover takes to build its content, beside
// a walk of every alarm (what it did before), and the time and resident
// memory of bringing up the analog themes carousel, each against its target:
//   popover <= 5 ms, carousel <= 1 s and <= 200 MB.
// Before those, the preferences window as the program opens it, with a
// thousand alarms (twenty pictures among them) on its alarms page and a
// hundred world clocks on its world-clock page: the time to open and show
// each page, the resident memory it adds and what is left once the window
// is closed, against the idle figure measured just before:
//   open <= 300 ms, <= 20 MB more, <= 10 MB over idle after closing;
// then one pass through the preferences, the alarm editor and the world
// clocks, all closed again: <= 10 MB over idle.
// Run it by hand: bin/large-lists-bench

#include "alarms/list/AlarmCellView.h"
#include "alarms/AlarmsController.h"
#include "alarms/list/NextAlarmsPopover.h"
#include "alarms/editor/AlarmWindowController.h"
#include "app/AlarmsServices.h"
#include "app/WorldClockServices.h"
#include "core/ClockIdentifiers.h"
#include "core/Notifications.h"
#include "platform/DataFolder.h"
#include "platform/FreedMemory.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesScenes.h"
#include "ui/windows/Storyboard.h"
#include "worldclock/ClockFace.h"
#include "worldclock/ClockInfo.h"
#include "preferences/panels/ThemesCarouselPage.h"
#include "settings/ClockTypeSettings.h"
#include "settings/ThemeRecord.h"
#include "storage/ObjectDatabase.h"
#include "ui/controls/views/Carousel.h"

#include <QApplication>
#include <QTimeZone>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int largeListCount = 10000;
constexpr int largeListAlarms = 1000;
constexpr int largeListPictures = 20;
constexpr int largeListWorldClocks = 100;

qint64 largeListResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// The part of the resident set that is the program's own memory, not pages
// of the program's and libraries' files (those are clean, shared, and come
// in as code runs for the first time).
qint64 largeListAnonymousBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

const char *largeListVerdict(bool ok)
{
    return ok ? "ok" : "OVER TARGET";
}

// The median of runs of body, in milliseconds.
template <typename Body>
double largeListMedianMs(int runs, Body body)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        body();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

double largeListMegabytes(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

// A fresh list of daily alarms; every other one shows a shipped picture, of
// `pictures` distinct ones (none when 0).
void largeListFillAlarms(int count, int pictures)
{
    AlarmsController::clearAllAlarms();
    for (int i = 0; i < count; ++i) {
        AlarmObject alarm;
        alarm.name = QStringLiteral("alarm %1").arg(i);
        alarm.repeatInterval = QStringLiteral("Daily");
        alarm.alarmTimeHour = i % 24;
        alarm.alarmTimeMinute = i % 60;
        if (pictures > 0 && i % 2 == 0)
            alarm.imageName = QStringLiteral("alarm%1").arg(i / 2 % pictures + 1);
        allAlarms << alarm;
    }
}

// Lets queued deletions and deferred work run, as the event loop would
// between the user's actions; a closed window gives its memory back within
// a second or so.
void largeListSettle()
{
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 1500) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The preferences window as the program opens it (deleted when closed),
// shown on a page of the principal menu and painted once.
QWidget *largeListOpenPreferences(PreferencesMenuItem page)
{
    QWidget *window = Storyboard::instantiate(QStringLiteral("preferencesWindow"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    NotificationCenter::defaultCenter().post(notificationMenuItemsChangeSelection, rawNumber(page));
    static_cast<void>(window->grab());
    return window;
}

struct LargeListPass
{
    double openMs = 0;
    qint64 idle = 0, opened = 0, closed = 0;
    qint64 idleAnonymous = 0, closedAnonymous = 0;
    int rowsMade = 0;
};

template <typename Row>
LargeListPass largeListMeasurePage(PreferencesMenuItem page)
{
    LargeListPass pass;
    largeListSettle();
    pass.idle = largeListResidentBytes();
    pass.idleAnonymous = largeListAnonymousBytes();
    QElapsedTimer timer;
    timer.start();
    QWidget *window = largeListOpenPreferences(page);
    pass.openMs = double(timer.nsecsElapsed()) / 1e6;
    pass.opened = largeListResidentBytes();
    pass.rowsMade = int(window->findChildren<Row *>().size());
    window->close();
    largeListSettle();
    pass.closed = largeListResidentBytes();
    pass.closedAnonymous = largeListAnonymousBytes();
    return pass;
}

void largeListReport(const char *what, const LargeListPass &pass)
{
    const double added = largeListMegabytes(pass.opened - pass.idle);
    const double left = largeListMegabytes(pass.closed - pass.idle);
    qInfo("%s: shown in %.0f ms (target <= 300 ms: %s), %.1f MB more resident (target <= 20 MB: %s), %d row "
          "widgets; closed: %.1f MB over idle (target <= 10 MB: %s), %.1f MB of it the program's own memory",
          what, pass.openMs, largeListVerdict(pass.openMs <= 300.0), added, largeListVerdict(added <= 20.0),
          pass.rowsMade, left, largeListVerdict(left <= 10.0),
          largeListMegabytes(pass.closedAnonymous - pass.idleAnonymous));
}

} // namespace

class bench_LargeLists : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        // As the program does first thing (no thread has started here yet
        // but Qt's own).
        FreedMemory::keepOneHeap();
        QVERIFY(m_home.isValid());
        DataFolder::overridePath(m_home.filePath(QStringLiteral("data")));
        ObjectDatabase::overrideResourceFolder(m_home.filePath(QStringLiteral("resources")));
        UserDefaults::resetStandard(m_home.filePath(QStringLiteral("defaults.json")));
        QVERIFY(sharedDatabase().isOpen());
        PreferencesScenes::registerScenes();
        installAlarmsServices();
        installWorldClockServices();
    }

    // Twenty shipped pictures over a thousand alarms; the others draw the clock.
    void alarmList()
    {
        largeListFillAlarms(largeListAlarms, largeListPictures);
        for (int run = 1; run <= 2; ++run) {
            const QByteArray what = QStringLiteral("%1 alarms, run %2").arg(largeListAlarms).arg(run).toUtf8();
            largeListReport(what.constData(),
                            largeListMeasurePage<AlarmCellView>(PreferencesMenuItem::alarmsMenuItem));
        }
        allAlarms.clear();
    }

    void worldClockGrid()
    {
        const QStringList zones{"Europe/Paris", "Asia/Tokyo", "America/Chicago", "Australia/Sydney", "UTC"};
        QList<ClockInfo> clocks;
        for (int i = 0; i < largeListWorldClocks; ++i)
            clocks << ClockInfo(QStringLiteral("clock %1").arg(i), QStringLiteral("City %1").arg(i),
                                zones.at(i % zones.size()), 0, i, 2.35, 48.85);
        ClockInfo::save(ClockInfo::gridKey(), clocks);
        for (int run = 1; run <= 2; ++run) {
            const QByteArray what =
                QStringLiteral("%1 world clocks, run %2").arg(largeListWorldClocks).arg(run).toUtf8();
            largeListReport(what.constData(),
                            largeListMeasurePage<worldclock::ClockFace>(PreferencesMenuItem::worldClockMenuItem));
        }
        ClockInfo::save(ClockInfo::gridKey(), {});
    }

    // The preferences (customise page first), the alarm editor and the
    // world clocks, each opened and closed once, with a few alarms and
    // clocks as a user has them.
    void onePassThroughPreferences()
    {
        largeListFillAlarms(5, 5);
        QList<ClockInfo> clocks;
        for (int i = 0; i < 6; ++i)
            clocks << ClockInfo(QStringLiteral("clock %1").arg(i), QStringLiteral("City %1").arg(i),
                                QStringLiteral("Europe/Paris"), 0, i, 2.35, 48.85);
        ClockInfo::save(ClockInfo::gridKey(), clocks);
        for (int run = 1; run <= 2; ++run) {
            largeListSettle();
            const qint64 idle = largeListResidentBytes();
            const qint64 idleAnonymous = largeListAnonymousBytes();
            QWidget *window = largeListOpenPreferences(PreferencesMenuItem::customizeMenuItem);
            NotificationCenter::defaultCenter().post(notificationMenuItemsChangeSelection,
                                                     rawNumber(PreferencesMenuItem::alarmsMenuItem));
            static_cast<void>(window->grab());
            isEditingAlarm = false;
            AlarmWindowController *editor = AlarmWindowController::open(window);
            static_cast<void>(editor->grab());
            editor->close();
            NotificationCenter::defaultCenter().post(notificationMenuItemsChangeSelection,
                                                     rawNumber(PreferencesMenuItem::worldClockMenuItem));
            static_cast<void>(window->grab());
            const qint64 peak = largeListResidentBytes();
            window->close();
            largeListSettle();
            const double left = largeListMegabytes(largeListResidentBytes() - idle);
            qInfo("one pass through preferences, alarm editor and world clocks, run %d: %.1f MB at the peak, %.1f MB "
                  "over idle after closing (target <= 10 MB: %s), %.1f MB of it the program's own memory",
                  run, largeListMegabytes(peak - idle), left, largeListVerdict(left <= 10.0),
                  largeListMegabytes(largeListAnonymousBytes() - idleAnonymous));
        }
        allAlarms.clear();
        ClockInfo::save(ClockInfo::gridKey(), {});
    }

    void nextAlarmsPopover()
    {
        largeListFillAlarms(largeListCount, 0);
        AlarmsController::rescheduleAllAlarms();
        const double popover = largeListMedianMs(11, [] { delete NextAlarmsPopover::makeNextAlarmsViewController(); });
        const double walk = largeListMedianMs(3, [] { AlarmsController::upcomingAlarms(); });
        qInfo("%d alarms: popover %.2f ms median (target <= 5 ms: %s); a walk of every alarm %.0f ms", largeListCount,
              popover, largeListVerdict(popover <= 5.0), walk);
        AlarmsController::invalidateAllAlarmTimers();
        AlarmsController::clearAllAlarms();
    }

    void themesCarousel()
    {
        LiveSettings &live = ClockTypeSettings::live(ClockType::Analog);
        QVERIFY(ObjectDatabase::write([&](QSqlDatabase &db) {
            for (int i = 0; i < largeListCount; ++i) {
                ThemeRecord record = live.makeThemeModel();
                record.setUuid(QStringLiteral("BENCH-%1").arg(i));
                record.setName(QStringLiteral("Theme %1").arg(i));
                if (!record.add(db))
                    return false;
            }
            return true;
        }));
        ThemesCarouselDescriptor descriptor;
        descriptor.type = ClockType::Analog;
        const qint64 before = largeListResidentBytes();
        QElapsedTimer timer;
        timer.start();
        ThemesCarouselPage page(descriptor);
        page.show();
        static_cast<void>(page.grab());
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const double mb = double(largeListResidentBytes() - before) / (1024.0 * 1024.0);
        QCOMPARE(page.carousel()->numberOfItems(), largeListCount + 1);
        qInfo("%d themes: carousel shown in %.0f ms (target <= 1000 ms: %s), %.1f MB more resident (target <= 200 "
              "MB: %s), %d item views made",
              largeListCount, ms, largeListVerdict(ms <= 1000.0), mb, largeListVerdict(mb <= 200.0),
              page.carousel()->madeItemViews());
    }
};

QTEST_MAIN(bench_LargeLists)
#include "bench_LargeLists.moc"
