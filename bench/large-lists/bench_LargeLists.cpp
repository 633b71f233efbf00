// Ten thousand alarms and ten thousand saved themes, in a data folder of its
// own. Prints the time the bell's popover takes to build its content, beside
// a walk of every alarm (what it did before), and the time and resident
// memory of bringing up the analog themes carousel, each against its target:
//   popover <= 5 ms, carousel <= 1 s and <= 200 MB.
// Run it by hand: bin/large-lists-bench

#include "alarms/AlarmsController.h"
#include "alarms/NextAlarmsPopover.h"
#include "platform/DataFolder.h"
#include "platform/UserDefaults.h"
#include "preferences/panels/ThemesCarouselPage.h"
#include "settings/ClockTypeSettings.h"
#include "settings/ThemeRecord.h"
#include "storage/ObjectDatabase.h"
#include "ui/controls/views/Carousel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int largeListCount = 10000;

qint64 largeListResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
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

} // namespace

class bench_LargeLists : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        DataFolder::overridePath(m_home.filePath(QStringLiteral("data")));
        ObjectDatabase::overrideResourceFolder(m_home.filePath(QStringLiteral("resources")));
        UserDefaults::resetStandard(m_home.filePath(QStringLiteral("defaults.json")));
        QVERIFY(sharedDatabase().isOpen());
    }

    void nextAlarmsPopover()
    {
        AlarmsController::clearAllAlarms();
        for (int i = 0; i < largeListCount; ++i) {
            AlarmObject alarm;
            alarm.name = QStringLiteral("alarm %1").arg(i);
            alarm.repeatInterval = QStringLiteral("Daily");
            alarm.alarmTimeHour = i % 24;
            alarm.alarmTimeMinute = i % 60;
            allAlarms << alarm;
        }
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
