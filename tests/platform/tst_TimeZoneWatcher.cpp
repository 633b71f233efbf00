#include "TestMain.h"

#include "platform/SystemTimeZone.h"
#include "platform/UserNotifications.h"
#include "platform/TimeZoneWatcher.h"
#include "PrivateZones.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimeZone>

#include <cstdio>
#include <ctime>

#include <optional>

namespace tst_TimeZoneWatcher {

namespace {

// A zone folder of its own: two zone files and a "localtime" link to the
// first, replaced the way timedatectl does it (a new link renamed over it).
struct ZoneFolder
{
    ZoneFolder()
    {
        write(QStringLiteral("Berlin"), "TZif berlin");
        write(QStringLiteral("New_York"), "TZif new york");
        link(QStringLiteral("Berlin"));
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QString localtime() const { return path(QStringLiteral("localtime")); }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    void link(const QString &zone) const
    {
        const QString fresh = path(QStringLiteral(".localtime.new"));
        QFile::remove(fresh);
        QVERIFY(QFile::link(path(zone), fresh));
        QVERIFY(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(localtime()).constData()) == 0);
    }
    TimeZoneWatcher::Options options() const
    {
        TimeZoneWatcher::Options o;
        o.localtimePath = localtime();
        o.useTimedated = false;
        o.settleMs = 50;
        return o;
    }
    QTemporaryDir dir;
};

// Leaves TZ and TZDIR as it found them.
struct TzGuard
{
    TzGuard()
        : saved(qEnvironmentVariableIsSet("TZ") ? std::optional(qgetenv("TZ")) : std::nullopt),
          savedDir(qEnvironmentVariableIsSet("TZDIR") ? std::optional(qgetenv("TZDIR")) : std::nullopt)
    {
    }
    ~TzGuard()
    {
        if (saved)
            qputenv("TZ", *saved);
        else
            qunsetenv("TZ");
        if (savedDir)
            qputenv("TZDIR", *savedDir);
        else
            qunsetenv("TZDIR");
        TimeZoneWatcher::dropCachedTimeZone();
    }
    std::optional<QByteArray> saved;
    std::optional<QByteArray> savedDir;
};

// The C library's offset from UTC at an instant, as the face reads it.
long cLibraryOffset(std::time_t at)
{
    std::tm parts{};
    ::localtime_r(&at, &parts);
    return parts.tm_gmtoff;
}

// Exactly `reports` once notices have settled: the expected ones arrive,
// and no late one follows.
void expectReports(QSignalSpy &spy, int reports)
{
    if (reports > 0)
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), reports, 2000);
    QTest::qWait(300);
    QCOMPARE(spy.count(), reports);
}

} // namespace

class TestTimeZoneWatcher : public QObject
{
    Q_OBJECT

private slots:
    // Only a zone file that really changed counts; a burst of notices is one.
    // With TZ set, the file it names is the zone file, however it names it
    // ("@" stands for the test's folder, and TZDIR may point there); a rule
    // has none.
    void followsTheZoneFile_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<bool>("tzdir");
        QTest::addColumn<int>("reports");
        QTest::newRow("link replaced") << 0 << QByteArray() << false << 1;
        QTest::newRow("file rewritten in place") << 1 << QByteArray() << false << 1;
        QTest::newRow("replaced twice at once") << 2 << QByteArray() << false << 1;
        QTest::newRow("same link made again") << 3 << QByteArray() << false << 0;
        QTest::newRow("another file of the folder") << 4 << QByteArray() << false << 0;
        QTest::newRow("TZ names the zone") << 0 << QByteArray("Asia/Tokyo") << false << 0;
        QTest::newRow("TZ points at the system's") << 0 << QByteArray(":/etc/localtime") << false << 1;
        QTest::newRow("TZ holds a rule") << 0 << QByteArray("TST-1") << false << 0;
        QTest::newRow("file TZ names by path rewritten") << 5 << QByteArray("@/New_York") << false << 1;
        QTest::newRow("file TZ names by :path rewritten") << 5 << QByteArray(":@/New_York") << false << 1;
        QTest::newRow("file TZ names under TZDIR rewritten") << 5 << QByteArray("New_York") << true << 1;
        QTest::newRow("another file under TZDIR rewritten") << 6 << QByteArray("New_York") << true << 0;
    }
    void followsTheZoneFile()
    {
        QFETCH(int, change);
        QFETCH(QByteArray, tz);
        QFETCH(bool, tzdir);
        QFETCH(int, reports);
        TzGuard guard;
        ZoneFolder zones;
        if (tz.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", tz.replace('@', zones.dir.path().toUtf8()));
        if (tzdir)
            qputenv("TZDIR", zones.dir.path().toUtf8());
        else
            qunsetenv("TZDIR");
        if (change == 1) {
            // A copied zone file rather than a link.
            QVERIFY(QFile::remove(zones.localtime()));
            zones.write(QStringLiteral("localtime"), "TZif berlin");
        }
        TimeZoneWatcher watcher(zones.options());
        // A rule has no file to watch.
        QCOMPARE(watcher.watchesZoneFile(), tz != "TST-1");
        QSignalSpy changed(&watcher, &TimeZoneWatcher::timeZoneChanged);
        switch (change) {
        case 0:
            zones.link(QStringLiteral("New_York"));
            break;
        case 1:
            zones.write(QStringLiteral("localtime"), "TZif new york");
            break;
        case 2:
            zones.link(QStringLiteral("New_York"));
            zones.link(QStringLiteral("Berlin"));
            zones.link(QStringLiteral("New_York"));
            break;
        case 3:
            zones.link(QStringLiteral("Berlin"));
            break;
        case 4:
            zones.write(QStringLiteral("hostname"), "clock");
            break;
        case 5:
            zones.write(QStringLiteral("New_York"), "TZif new york, new rules");
            break;
        case 6:
            zones.write(QStringLiteral("Berlin"), "TZif berlin, new rules");
            break;
        }
        expectReports(changed, reports);
    }

    // A second change after the first is reported again: the replaced file
    // is watched anew.
    void reportsEveryChange()
    {
        TzGuard guard;
        qunsetenv("TZ");
        ZoneFolder zones;
        TimeZoneWatcher watcher(zones.options());
        QSignalSpy changed(&watcher, &TimeZoneWatcher::timeZoneChanged);
        zones.link(QStringLiteral("New_York"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 2000);
        zones.link(QStringLiteral("Berlin"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 2000);
        zones.write(QStringLiteral("Berlin"), "TZif berlin, new rules");
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 3, 2000);
    }

    // timedated's PropertiesChanged, as the bus delivers it (there is no
    // system bus to send it on here). Its word counts even when the file
    // looks the same, and it merges with the file's own notice.
    void followsTimedated_data()
    {
        QTest::addColumn<QString>("interfaceName");
        QTest::addColumn<QVariantMap>("changed");
        QTest::addColumn<QStringList>("invalidated");
        QTest::addColumn<bool>("alsoTheFile");
        QTest::addColumn<int>("reports");
        const QString timedate = QStringLiteral("org.freedesktop.timedate1");
        const QVariantMap zone{{QStringLiteral("Timezone"), QStringLiteral("America/New_York")}};
        QTest::newRow("Timezone changed") << timedate << zone << QStringList() << false << 1;
        QTest::newRow("Timezone invalidated") << timedate << QVariantMap() << QStringList{"Timezone"} << false << 1;
        QTest::newRow("with the file's notice") << timedate << zone << QStringList() << true << 1;
        QTest::newRow("only NTP") << timedate << QVariantMap{{QStringLiteral("NTP"), true}} << QStringList() << false
                                  << 0;
        QTest::newRow("another interface") << QStringLiteral("org.freedesktop.hostname1") << zone << QStringList()
                                           << false << 0;
    }
    void followsTimedated()
    {
        QFETCH(QString, interfaceName);
        QFETCH(QVariantMap, changed);
        QFETCH(QStringList, invalidated);
        QFETCH(bool, alsoTheFile);
        QFETCH(int, reports);
        TzGuard guard;
        qunsetenv("TZ");
        ZoneFolder zones;
        TimeZoneWatcher watcher(zones.options());
        QSignalSpy spy(&watcher, &TimeZoneWatcher::timeZoneChanged);
        if (alsoTheFile)
            zones.link(QStringLiteral("New_York"));
        watcher.onTimedatePropertiesChanged(interfaceName, changed, invalidated);
        expectReports(spy, reports);
    }

    // A tzdata update rewrites the file TZ names: once the cache is dropped
    // the C library (the face) and the program's zone (the alarms) both go by
    // the new rules, though TZ reads as before; the C library alone reads a
    // file again only for another TZ text.
    void newRulesUnderTheSameTz_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<bool>("tzdir");
        QTest::newRow("name under TZDIR") << QByteArray("Test/Shifted") << true;
        QTest::newRow(":name under TZDIR") << QByteArray(":Test/Shifted") << true;
        QTest::newRow("path") << QByteArray("@/Test/Shifted") << false;
        QTest::newRow(":path") << QByteArray(":@/Test/Shifted") << false;
    }
    void newRulesUnderTheSameTz()
    {
        QFETCH(QByteArray, tz);
        QFETCH(bool, tzdir);
        tempelo_test::PrivateZones zones;
        if (!zones.compile("Zone Test/Shifted 1:00 - +01"))
            QSKIP("zic, the zone compiler, is not installed");
        TzGuard guard;
        tz.replace('@', zones.folder().toUtf8());
        qputenv("TZ", tz);
        if (tzdir)
            qputenv("TZDIR", zones.folder().toUtf8());
        else
            qunsetenv("TZDIR");
        TimeZoneWatcher::dropCachedTimeZone();
        const std::time_t now = std::time(nullptr);
        const QDateTime instant = QDateTime::fromSecsSinceEpoch(now, QTimeZone::utc());
        QCOMPARE(cLibraryOffset(now), 3600L);
        QCOMPARE(SystemTimeZone::current().offsetFromUtc(instant), 3600);

        QVERIFY(zones.compile("Zone Test/Shifted 6:30 - +0630"));
        TimeZoneWatcher::dropCachedTimeZone();
        QCOMPARE(qgetenv("TZ"), tz);
        QCOMPARE(cLibraryOffset(now), 23400L);
        QCOMPARE(SystemTimeZone::current().offsetFromUtc(instant), 23400);
    }

    // TZ names a zone whose file is not there yet (an empty TZDIR, a path to
    // come): the clocks go by UTC and the user is told; once the file comes,
    // its folder with it, it is read and the notice is withdrawn.
    void aZoneThatComesLaterIsRead_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<bool>("tzdir");
        QTest::newRow("name under TZDIR") << QByteArray("Test/Plus3") << true;
        QTest::newRow("path") << QByteArray("@/Test/Plus3") << false;
    }
    void aZoneThatComesLaterIsRead()
    {
        QFETCH(QByteArray, tz);
        QFETCH(bool, tzdir);
        if (tempelo_test::PrivateZones::compiler().isEmpty())
            QSKIP("zic, the zone compiler, is not installed");
        tempelo_test::PrivateZones zones;
        TzGuard guard;
        tz.replace('@', zones.folder().toUtf8());
        qputenv("TZ", tz);
        if (tzdir)
            qputenv("TZDIR", zones.folder().toUtf8());
        else
            qunsetenv("TZDIR");
        UserNotifications::setSender([](const QString &, const QString &) { return true; },
                                     [](const QString &, const QString &) {});
        const auto restore = qScopeGuard([] { UserNotifications::setSender({}); });
        TimeZoneWatcher::dropCachedTimeZone();
        const std::time_t now = std::time(nullptr);
        const QDateTime instant = QDateTime::fromSecsSinceEpoch(now, QTimeZone::utc());
        QCOMPARE(SystemTimeZone::current().offsetFromUtc(instant), 0);
        QVERIFY(UserNotifications::isTold(SystemTimeZone::unreadableNoticeKey()));

        TimeZoneWatcher::Options options;
        options.useTimedated = false;
        options.settleMs = 50;
        TimeZoneWatcher watcher(options);
        QSignalSpy changed(&watcher, &TimeZoneWatcher::timeZoneChanged);
        QVERIFY(zones.compile("Zone Test/Plus3 3:00 - +03"));
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 1, 10000);
        QCOMPARE(cLibraryOffset(now), 10800L);
        QCOMPARE(SystemTimeZone::current().offsetFromUtc(instant), 10800);
        QVERIFY(!UserNotifications::isTold(SystemTimeZone::unreadableNoticeKey()));
    }

    // Local times follow a new TZ once the cache is dropped.
    void localTimeFollowsTheNewZone()
    {
        TzGuard guard;
        const QDateTime instant = QDateTime::fromMSecsSinceEpoch(1'720'000'000'000, QTimeZone::utc());
        qputenv("TZ", "Europe/Berlin");
        TimeZoneWatcher::dropCachedTimeZone();
        QCOMPARE(instant.toLocalTime().offsetFromUtc(), 2 * 3600);
        QCOMPARE(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Berlin"));
        qputenv("TZ", "America/New_York");
        TimeZoneWatcher::dropCachedTimeZone();
        QCOMPARE(instant.toLocalTime().offsetFromUtc(), -4 * 3600);
        QCOMPARE(QTimeZone::systemTimeZone().offsetFromUtc(instant), -4 * 3600);
    }
};

TEMPELO_TEST_MAIN(TestTimeZoneWatcher)

} // namespace tst_TimeZoneWatcher

#include "tst_TimeZoneWatcher.moc"
