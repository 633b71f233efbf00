#include "TestMain.h"
#include "CutShortWrites.h"
#include "DataFileLock.h"
#include "FileFixtures.h"
#include "HeldDisk.h"
#include "NotificationServiceStub.h"
#include "PrivateSessionBus.h"
#include "PrivateZones.h"
#include "ProgramProcess.h"
#include "SmallDisk.h"

#include "app/Application.h"
#include "platform/DataFolder.h"
#include "storage/HelpArchive.h"
#include "storage/ObjectDatabase.h"

#include <QJsonArray>
#include <QSqlError>
#include <QSqlQuery>

#include <QScopeGuard>
#include <QSysInfo>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tst_ApplicationProcess {

namespace {
QStringList queryFile(const QString &path, const QStringList &statements)
{
    const QString name = QStringLiteral("look-at-data-file");
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            for (const QString &sql : statements) {
                QSqlQuery q(db);
                if (!q.exec(sql))
                    out << QStringLiteral("failed: ") + q.lastError().text();
                while (q.next())
                    out << q.value(0).toString();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

// The data file as an earlier build left it: the shipped one with the
// user's alarm, and without the table (or the rows) this build adds at its
// first start.
QString earlierBuildsDataFile(const QString &change)
{
    const QString path = ObjectDatabase::filePath();
    QDir(DataFolder::path()).removeRecursively();
    QDir().mkpath(DataFolder::path());
    if (!QFile::copy(QStringLiteral(TEMPELO_BIN_DIR "/") + ObjectDatabase::fileName(), path))
        return {};
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    queryFile(path, {"INSERT INTO AlarmObject (uuid, name) VALUES ('K1', 'KeepAlarm')", change});
    return path;
}

// Paths as the file system has them, whatever their bytes: Qt's own calls
// would read a name that is not UTF-8 as another.
QList<QByteArray> namesIn(const QByteArray &folder)
{
    QList<QByteArray> names;
    if (DIR *dir = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(dir))
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray contentsOf(const QByteArray &path)
{
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    char chunk[4096];
    ssize_t n = 0;
    while (fd >= 0 && (n = ::read(fd, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, n);
    if (fd >= 0)
        ::close(fd);
    return bytes;
}

bool putFile(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    if (fd >= 0)
        ::close(fd);
    return written;
}

// Sets the variables for the program about to start, and puts back the
// test's own as it goes.
class EnvironmentForOneStart
{
public:
    EnvironmentForOneStart(const QList<QPair<const char *, QByteArray>> &set, const QList<const char *> &unset)
    {
        for (const auto &[name, value] : set)
            keep(name), qputenv(name, value);
        for (const char *name : unset)
            keep(name), qunsetenv(name);
    }
    ~EnvironmentForOneStart()
    {
        for (const auto &[name, value] : m_kept)
            value ? qputenv(name, *value) : qunsetenv(name);
    }
    EnvironmentForOneStart(const EnvironmentForOneStart &) = delete;
    EnvironmentForOneStart &operator=(const EnvironmentForOneStart &) = delete;

private:
    void keep(const char *name)
    {
        m_kept.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    }
    QList<QPair<const char *, std::optional<QByteArray>>> m_kept;
};

// What a start may find where the program keeps its lock.
enum class LeftLock { Empty, NoProcessId, EndedProcess, RunningProgramElsewhere, Unreadable, EmptyFolder, OtherUser };

QString lockPath()
{
    return DataFolder::path() + QStringLiteral("/Tempelo_PRO.lock");
}

// The lock's first line, the holder's process id as the program writes it.
qint64 lockHolder()
{
    return tempelo_test::readFile(lockPath()).split('\n').value(0).toLongLong();
}
} // namespace

class TestApplicationProcess : public QObject
{
    Q_OBJECT

    using Variables = QList<QPair<QString, QString>>;

    static QProcessEnvironment environmentWith(const Variables &variables)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        for (const auto &[name, value] : variables)
            env.insert(name, value);
        return env;
    }

private slots:
    // Without an X server to draw on, the program says so and ends with an
    // error, where Qt alone would abort with a text about platform plugins.
    void endsPlainlyWithoutAnXServer_data()
    {
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<QString>("named");
        QTest::newRow("Wayland without XWayland")
            << Variables{{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "tempelo-no-compositor"}}
            << "XWayland";
        QTest::newRow("Wayland socket alone") << Variables{{"WAYLAND_DISPLAY", "tempelo-no-compositor"}}
                                              << "XWayland";
        QTest::newRow("X session without a display") << Variables{{"XDG_SESSION_TYPE", "x11"}} << "DISPLAY";
        QTest::newRow("no session at all") << Variables{} << "DISPLAY";
        QTest::newRow("a display nobody serves") << Variables{{"DISPLAY", ":4242"}} << ":4242";
        QTest::newRow("XWayland gone") << Variables{{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "w"},
                                                    {"DISPLAY", ":4242"}} << ":4242";
    }
    void endsPlainlyWithoutAnXServer()
    {
        QFETCH(Variables, variables);
        QFETCH(QString, named);
        QProcess program;
        program.setProcessEnvironment(environmentWith(variables));
        program.start(tempelo_test::programPath(), {});
        QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));
        QVERIFY(program.waitForFinished(tempelo_test::quitMsec));
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(said.contains(QStringLiteral("needs an X server")) && said.contains(named), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("plugin")), qPrintable(said));
    }

    // Only a missing display stops the start: a platform the user or a test
    // named (offscreen above all) stands, and a display is used as it is.
    void namedPlatformOrDisplayStands_data()
    {
        QTest::addColumn<Variables>("variables");
        QTest::newRow("offscreen") << Variables{{"QT_QPA_PLATFORM", "offscreen"}};
        QTest::newRow("the user's platform in Wayland")
            << Variables{{"QT_QPA_PLATFORM", "wayland"}, {"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "w"}};
        QTest::newRow("XWayland") << Variables{{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "w"},
                                               {"DISPLAY", ":0"}};
        QTest::newRow("X session") << Variables{{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}};
    }
    void namedPlatformOrDisplayStands()
    {
        QFETCH(Variables, variables);
        QVERIFY(Application::missingDisplay(environmentWith(variables)).isEmpty());
    }

    void quitsCleanlyOnSignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void quitsCleanlyOnSignal()
    {
        QFETCH(int, signal);
        // The program and this test share the isolated config folder.
        const QString defaultsPath = UserDefaults::standardFilePath();
        QVERIFY(tempelo_test::seedDefaults({{"ClockWindowLevelKey", 3}}));

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        CHECKED(tempelo_test::startProgram(program));

        // Launched (it stores the anchored flag then), it answers signals; a
        // slow start (a sanitized build on a busy machine) takes a while.
        QTRY_VERIFY_WITH_TIMEOUT(tempelo_test::storedDefaults().contains("ClockIsAchoredOnDesktop"), 30000);
        QCOMPARE(program.state(), QProcess::Running);

        CHECKED(tempelo_test::quit(program, signal));

        QVERIFY(QFileInfo::exists(defaultsPath));
        QJsonParseError error{};
        const QJsonDocument doc = tempelo_test::storedDefaultsDocument(&error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(doc.isObject());
        const QJsonObject stored = doc.object();
        QCOMPARE(stored.value("LastAppVersion").toString(), QString("2.4"));
        QCOMPARE(stored.value("ClockWindowLevelKey").toInt(), 3);
        // Registered defaults answer reads; they are not written…
        QVERIFY(!stored.contains("ApplicationEnableQuotes"));
        // …except the break-time options, which the launch stores as the user's own.
        QCOMPARE(stored.value("BTActiveDays").toString(), QString("Mo|Tu|We|Th|Fr"));
        const QStringList aside =
            QDir(QFileInfo(defaultsPath).absolutePath()).entryList({"*.corrupt-*"}, QDir::Files);
        QVERIFY2(aside.isEmpty(), qPrintable(aside.join(", ")));
    }

    // The clock runs all day: the network and TLS libraries stay out of its
    // memory (downloads run in tempelo-fetch), from the start on.
    void networkLibrariesStayOut_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("stillIn");
        QTest::newRow("Qt's network library") << "libQt6Network" << "";
        // Sound files are decoded in a process of their own: FFmpeg's
        // demuxers link the TLS libraries; the user guide's archive is read
        // with minizip, which needs only zlib.
        QTest::newRow("OpenSSL") << "libssl" << "";
        QTest::newRow("OpenSSL's crypto") << "libcrypto" << "";
        QTest::newRow("GnuTLS") << "libgnutls" << "";
        QTest::newRow("FFmpeg's demuxers") << "libavformat" << "";
    }
    void networkLibrariesStayOut()
    {
        QFETCH(QString, library);
        QFETCH(QString, stillIn);
        QVERIFY(tempelo_test::seedDefaults());
        tempelo_test::ProgramRuns runs;
        QProcess &program = runs.start();
        QTRY_VERIFY_WITH_TIMEOUT(tempelo_test::storedDefaults().contains("ClockIsAchoredOnDesktop"), 30000);
        QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QStringList mapped;
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
            if (line.contains('/') && QFileInfo(path).fileName().startsWith(library + u'.') && !mapped.contains(path))
                mapped << path;
        }
        if (!stillIn.isEmpty())
            QEXPECT_FAIL("", qPrintable(QStringLiteral("still linked by %1").arg(stillIn)), Continue);
        QVERIFY2(mapped.isEmpty(), qPrintable(mapped.join(u' ')));
        CHECKED(tempelo_test::quit(program));
    }

    // A settings file with numbers Python's JSON writer puts where there is
    // none loses only those keys: the user's other settings and the clock's
    // place stay in the file through a start and a quit, and nothing is set
    // aside.
    void numbersWithoutAValueCostOnlyTheirKeys()
    {
        QVERIFY(tempelo_test::seedDefaults());
        {
            QFile file(UserDefaults::standardFilePath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(R"({"LastAppVersion": "2.4", "borderRadius": NaN, "ClockWindowLevelKey": 3,
                           "HoroluxWindowPosition": [40, 60], "ShowTextUnedrIcons": true,
                           "secondsHandLength": Infinity, "hoursHandLength": -Infinity})");
        }
        tempelo_test::ProgramRuns runs;
        QProcess &program = runs.start();
        // The launch stores the anchored flag: the file was read and written.
        QTRY_VERIFY_WITH_TIMEOUT(tempelo_test::storedDefaults().contains("ClockIsAchoredOnDesktop"), 30000);
        CHECKED(tempelo_test::quit(program));
        const QJsonObject stored = tempelo_test::storedDefaults();
        QCOMPARE(stored.value("LastAppVersion").toString(), QString("2.4"));
        QCOMPARE(stored.value("ClockWindowLevelKey").toInt(), 3);
        QCOMPARE(stored.value("ShowTextUnedrIcons").toBool(), true);
        QCOMPARE(stored.value("HoroluxWindowPosition").toArray().size(), 2);
        for (const char *dropped : {"borderRadius", "secondsHandLength", "hoursHandLength"})
            QVERIFY2(!stored.contains(dropped), dropped);
        const QString folder = QFileInfo(UserDefaults::standardFilePath()).absolutePath();
        QCOMPARE(QDir(folder).entryList({"*.corrupt-*"}, QDir::Files), QStringList{});
    }

    // The data file needs a write at the start, and the disk is full: the
    // program runs on what the file holds, and once there is room again it
    // makes the write it put off, without a restart.
    void fullDiskAtStartIsWaitedFor()
    {
        QVERIFY(tempelo_test::seedDefaults());
        QDir(DataFolder::path()).removeRecursively();
        tempelo_test::SmallDisk disk(DataFolder::path(), 32 * 1024);
        if (!disk.isMounted())
            QSKIP("no disk of the test's own can be mounted here");
        const QString path = earlierBuildsDataFile("DROP TABLE ShippedData");
        QVERIFY(!path.isEmpty());
        QVERIFY(disk.fill());

        tempelo_test::ProgramRuns runs;
        QProcess &program = runs.start(QProcess::SeparateChannels);
        QByteArray log;
        connect(&program, &QProcess::readyReadStandardError, this, [&] { log += program.readAllStandardError(); });
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("in-memory copy"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(tempelo_test::storedDefaults().contains("ClockIsAchoredOnDesktop"), 30000);
        QCOMPARE(queryFile(path, {"SELECT count(*) FROM sqlite_master WHERE name = 'ShippedData'"}),
                 QStringList{"0"});

        disk.free();
        QTRY_COMPARE_WITH_TIMEOUT(queryFile(path, {"SELECT count(*) FROM ShippedData"}), QStringList{"1"}, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("takes changes again"), 10000);
        CHECKED(tempelo_test::quit(program));
        QCOMPARE(QDir(DataFolder::path()).entryList({"*.broken*"}, QDir::Files), QStringList{});
        QCOMPARE(queryFile(path, {"SELECT name FROM AlarmObject"}), QStringList{"KeepAlarm"});
    }

    // Another program holds the data file while the program starts, longer
    // than any wait at launch: the program runs, waits for the file, and
    // makes the write it put off once the file is free; nothing is set aside
    // or lost.
    void heldDataFileIsWaitedFor_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("change");
        QTest::newRow("exclusive, table missing") << "EXCLUSIVE" << "DROP TABLE ShippedData";
        QTest::newRow("reserved, table missing") << "IMMEDIATE" << "DROP TABLE ShippedData";
        QTest::newRow("reserved, shipped data missing") << "IMMEDIATE" << "DELETE FROM ShippedData";
    }
    void heldDataFileIsWaitedFor()
    {
        QFETCH(QString, lock);
        QFETCH(QString, change);
        QVERIFY(tempelo_test::seedDefaults());
        const QString path = earlierBuildsDataFile(change);
        QVERIFY(!path.isEmpty());
        QCOMPARE(queryFile(path, {"SELECT name FROM AlarmObject"}), QStringList{"KeepAlarm"});

        QProcess holder;
        QVERIFY(tempelo_test::holdLock(holder, path, lock));

        tempelo_test::ProgramRuns runs;
        QProcess &program = runs.start(QProcess::SeparateChannels);
        QByteArray log;
        connect(&program, &QProcess::readyReadStandardError, this, [&] { log += program.readAllStandardError(); });
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("Another program holds the database") || log.contains("replaced"), 30000);
        QVERIFY2(!log.contains("replaced"), log.constData());
        // Held while the program launches, and for longer than it ever waited.
        QTRY_VERIFY_WITH_TIMEOUT(tempelo_test::storedDefaults().contains("ClockIsAchoredOnDesktop"), 30000);
        QTest::qWait(12000);
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(QDir(DataFolder::path()).entryList({"*.broken*"}, QDir::Files), QStringList{});

        QVERIFY(tempelo_test::letGo(holder));
        // The write put off while the file was held is made.
        QTRY_COMPARE_WITH_TIMEOUT(queryFile(path, {"SELECT count(*) FROM ShippedData"}), QStringList{"1"}, 30000);

        CHECKED(tempelo_test::quit(program));
        QVERIFY2(!log.contains("replaced by the shipped copy"), log.constData());
        QCOMPARE(QDir(DataFolder::path()).entryList({"*.broken*"}, QDir::Files), QStringList{});
        QCOMPARE(queryFile(path, {"SELECT name FROM AlarmObject"}), QStringList{"KeepAlarm"});
    }

    // Files of the user's beside the settings and in the data folder, whose
    // names look like what an earlier build left of a save, stay byte for
    // byte through a start and a quit; what a write of the program's left
    // when it was cut short goes.
    void userFilesBesideTheProgramsStay()
    {
        QVERIFY(tempelo_test::seedDefaults());
        const QString settings = QFileInfo(UserDefaults::standardFilePath()).absolutePath();
        const QString data = DataFolder::path();
        const QList<QPair<QString, QByteArray>> mine{
            {settings + "/defaults.json.backup", "{\"ClockWindowLevelKey\": 5}\n"},
            {settings + "/defaults.json.151226", "{\"LastAppVersion\": \"2.1\"}\n"},
            {data + "/my-colours.plist.before", "<plist><dict/></plist>\n"},
            {data + "/notes.jsonl.backup", "{\"note\": \"mine\"}\n"}};
        for (const auto &[path, bytes] : mine)
            tempelo_test::writeFile(path, bytes);
        const QStringList leftovers{
            tempelo_test::leftoverOfACutShortWrite(UserDefaults::standardFilePath()),
            tempelo_test::leftoverOfACutShortWrite(data + QStringLiteral("/InterfaceColorsThemes.plist"))};
        QVERIFY(!leftovers.contains(QString()));

        tempelo_test::ProgramRuns runs;
        QProcess &program = runs.start();
        QTRY_VERIFY_WITH_TIMEOUT(tempelo_test::storedDefaults().contains("ClockIsAchoredOnDesktop"), 30000);
        CHECKED(tempelo_test::quit(program));
        for (const auto &[path, bytes] : mine)
            QCOMPARE(tempelo_test::readFile(path), bytes);
        for (const QString &path : leftovers)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    }

    // A start killed while it unpacked the guide left its staging folder
    // (tens of megabytes) beside the pages: the next start removes it. A
    // folder of the user's of a like name stays, marked or not.
    void guideStagingLeftByAKilledStartGoes()
    {
        QVERIFY(tempelo_test::seedDefaults());
        const QString data = DataFolder::path();
        QDir(data).removeRecursively();
        const QString left = data + QStringLiteral("/.help-staging-Kx81qZ");
        const QString mine = data + QStringLiteral("/.help-staging-mine");
        const QByteArray page(1 << 20, 'x');
        for (const QString &folder : {left, mine}) {
            tempelo_test::writeFile(folder + QStringLiteral("/help/HoroluxHelp/index.html"), page);
            tempelo_test::writeFile(folder + u'/' + QLatin1String(HelpArchive::stagingMarkerName),
                                    HelpArchive::stagingMarkerText);
        }
        tempelo_test::ProgramRuns runs;
        QProcess &program = runs.start();
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(left), tempelo_test::stretched(30000));
        QCOMPARE(tempelo_test::readFile(mine + QStringLiteral("/help/HoroluxHelp/index.html")), page);
        CHECKED(tempelo_test::quit(program));
    }

    // A home whose name is not UTF-8 reads back through Qt as a sibling that
    // does not exist. The program says so at start, in the words the user
    // reads, runs, and writes nothing there or beside it: the user's own
    // settings in the home stay as they are, and no folder of the replaced
    // name appears.
    void homeWhoseNameDoesNotReadBackIsLeftAlone()
    {
        const QByteArray parent = QFile::encodeName(tempelo_test::homeDir()) + "/homes";
        const QByteArray home = parent + "/caf\xe9";
        const QByteArray settings = home + "/.config/Tempelo/Tempelo_PRO";
        for (const QByteArray &folder : {parent, home, home + "/.config", home + "/.config/Tempelo", settings})
            QVERIFY2(::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST, folder.constData());
        const QByteArray mine = R"({"LastAppVersion": "2.4", "ClockWindowLevelKey": 3})";
        QVERIFY(putFile(settings + "/defaults.json", mine));
        tempelo_test::PrivateSessionBus bus;
        const QString address = bus.start();
        QVERIFY(!address.isEmpty());
        tempelo_test::NotificationServiceStub service(address);
        QVERIFY(service.registered());

        tempelo_test::ProgramRuns runs;
        QProcess *program = nullptr;
        {
            // The folders are found from the home, as on a desktop that
            // names none of them.
            const EnvironmentForOneStart environment(
                {{"HOME", home}, {"DBUS_SESSION_BUS_ADDRESS", address.toUtf8()}},
                {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"});
            program = &runs.start(QProcess::SeparateChannels);
        }
        QByteArray log;
        connect(program, &QProcess::readyReadStandardError, this, [&] { log += program->readAllStandardError(); });
        QTRY_VERIFY_WITH_TIMEOUT(
            service.bodies.join(u'\n').contains(QStringLiteral("the home folder's name is not UTF-8 text")),
            30000);
        // Advice that holds in the locale it runs in (C.UTF-8 here): no locale
        // reads the name, other folders do.
        const QString told = service.bodies.join(u'\n');
        QVERIFY2(!told.contains(QStringLiteral("locale that")) && told.contains(QStringLiteral("XDG_DATA_HOME")),
                 qPrintable(told));
        // The launch reached its last step, the alarms' reading of the data.
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("keeps its data in memory"), 30000);
        CHECKED(tempelo_test::quit(*program));
        QCOMPARE(namesIn(parent), QList<QByteArray>{"caf\xe9"});
        QCOMPARE(namesIn(settings), QList<QByteArray>{"defaults.json"});
        QCOMPARE(contentsOf(settings + "/defaults.json"), mine);
    }

    // A large settings file (the user's keys and a large value) and a change
    // made just before the quit, its write held by the disk (a busy machine,
    // a slow disk) longer than any fixed wait: the quit waits for the write,
    // says so in its log and to the user, and the change is in the file.
    void quitWaitsForTheSettingsWrite()
    {
        UserDefaults::standard().flush();
        const QString folder = QFileInfo(UserDefaults::standardFilePath()).absolutePath();
        tempelo_test::HeldDisk disk(folder, tempelo_test::homeDir() + QStringLiteral("/settings-disk.img"), 96);
        if (!disk.isMounted())
            QSKIP("no disk of the test's own can be mounted here");
        const QJsonArray large(QJsonArray::fromStringList(QStringList(20 * 1024, QString(1000, QLatin1Char('x')))));
        QVERIFY(tempelo_test::seedDefaults({{"largeList", large}}));
        QDir(DataFolder::path()).removeRecursively();
        tempelo_test::PrivateSessionBus bus;
        const QString address = bus.start();
        QVERIFY(!address.isEmpty());
        tempelo_test::NotificationServiceStub service(address);
        QVERIFY(service.registered());
        QVERIFY(disk.hold());

        tempelo_test::ProgramRuns runs;
        QProcess *program = nullptr;
        {
            const EnvironmentForOneStart environment({{"DBUS_SESSION_BUS_ADDRESS", address.toUtf8()}}, {});
            program = &runs.start(QProcess::SeparateChannels);
        }
        QByteArray log;
        connect(program, &QProcess::readyReadStandardError, this, [&] { log += program->readAllStandardError(); });
        // Launched (the data file is made then), it has stored the anchored
        // flag, a change whose write the disk holds.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ObjectDatabase::filePath()), tempelo_test::stretched(30000));
        QCOMPARE(::kill(pid_t(program->processId()), SIGTERM), 0);
        // The disk goes on once the user is told; a quit that gave up on the
        // write is ended meanwhile.
        const bool told = QTest::qWaitFor(
            [&] { return service.summaries.contains(QStringLiteral("Saving your settings")); },
            tempelo_test::stretched(60000));
        disk.release();
        QTRY_VERIFY_WITH_TIMEOUT(program->state() == QProcess::NotRunning, tempelo_test::stretched(60000));
        log += program->readAllStandardError();
        const QJsonObject stored = tempelo_test::storedDefaults();
        QVERIFY2(stored.contains("ClockIsAchoredOnDesktop"), log.right(2000).constData());
        QCOMPARE(stored.value("largeList").toArray().size(), large.size());
        QCOMPARE(stored.value("LastAppVersion").toString(), QString("2.4"));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(told);
        QVERIFY2(log.contains("the quit waits for"), log.right(2000).constData());
    }

    // The settings' disk is full through the run and its quit: the changes
    // cannot be kept, the user is told so, and the quit reports the failure
    // instead of success; the file stays as it was.
    void quitOnAFullSettingsDiskReportsTheLoss()
    {
        UserDefaults::standard().flush();
        const QString folder = QFileInfo(UserDefaults::standardFilePath()).absolutePath();
        tempelo_test::SmallDisk disk(folder);
        if (!disk.isMounted())
            QSKIP("no disk of the test's own can be mounted here");
        QVERIFY(tempelo_test::seedDefaults());
        const QByteArray before = tempelo_test::readFile(UserDefaults::standardFilePath());
        QDir(DataFolder::path()).removeRecursively();
        tempelo_test::PrivateSessionBus bus;
        const QString address = bus.start();
        QVERIFY(!address.isEmpty());
        tempelo_test::NotificationServiceStub service(address);
        QVERIFY(service.registered());
        QVERIFY(disk.fill());

        tempelo_test::ProgramRuns runs;
        QProcess *program = nullptr;
        {
            const EnvironmentForOneStart environment({{"DBUS_SESSION_BUS_ADDRESS", address.toUtf8()}}, {});
            program = &runs.start(QProcess::SeparateChannels);
        }
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ObjectDatabase::filePath()), tempelo_test::stretched(30000));
        QCOMPARE(::kill(pid_t(program->processId()), SIGTERM), 0);
        // The test's notification service answers meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(program->state() == QProcess::NotRunning, tempelo_test::stretched(30000));
        const QByteArray log = program->readAllStandardError();
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QVERIFY2(program->exitCode() != 0, log.right(2000).constData());
        QVERIFY2(log.contains("could not be written"), log.right(2000).constData());
        QVERIFY2(service.summaries.contains(QStringLiteral("Changes will not be kept")),
                 qPrintable(service.summaries.join(u'\n')));
        QCOMPARE(tempelo_test::readFile(UserDefaults::standardFilePath()), before);
    }

    // What a power cut, a crash or another hand left in the lock's place,
    // where no program runs for these files: the start takes it over and
    // runs, says so in its log, and is the one program from then on.
    void leftLockIsTakenOver_data()
    {
        QTest::addColumn<int>("leftKind");
        QTest::newRow("empty") << int(LeftLock::Empty);
        QTest::newRow("bytes that are no process id") << int(LeftLock::NoProcessId);
        QTest::newRow("a process that has ended") << int(LeftLock::EndedProcess);
        // A process id is used again, after a restart above all: the program
        // that has it now may even be this one, for other files.
        QTest::newRow("a program running for other files") << int(LeftLock::RunningProgramElsewhere);
        QTest::newRow("unreadable") << int(LeftLock::Unreadable);
        QTest::newRow("an empty folder") << int(LeftLock::EmptyFolder);
        QTest::newRow("another user's, whose program does not run") << int(LeftLock::OtherUser);
    }
    void leftLockIsTakenOver()
    {
        QFETCH(int, leftKind);
        const auto left = LeftLock(leftKind);
        QVERIFY(tempelo_test::seedDefaults());
        QDir(DataFolder::path()).removeRecursively();
        QVERIFY(QDir().mkpath(DataFolder::path()));
        tempelo_test::ProgramRuns runs;
        switch (left) {
        case LeftLock::Empty:
            tempelo_test::writeFile(lockPath(), {});
            break;
        case LeftLock::NoProcessId:
            tempelo_test::writeFile(lockPath(), QByteArray("\x00\x17 half a lo\xff", 13));
            break;
        case LeftLock::EndedProcess: {
            QProcess ended;
            ended.start(QStringLiteral("true"), {});
            QVERIFY(ended.waitForFinished(5000));
            tempelo_test::writeFile(lockPath(), QByteArray::number(ended.processId()) + "\nTempelo_PRO\n"
                                                    + QSysInfo::machineHostName().toUtf8() + "\n");
            break;
        }
        case LeftLock::RunningProgramElsewhere: {
            QProcess *elsewhere = nullptr;
            {
                const EnvironmentForOneStart environment(
                    {{"XDG_DATA_HOME", QFile::encodeName(tempelo_test::homeDir() + QStringLiteral("/elsewhere"))}},
                    {});
                elsewhere = &runs.start();
            }
            tempelo_test::writeFile(lockPath(), QByteArray::number(elsewhere->processId()) + "\nTempelo_PRO\n"
                                                    + QSysInfo::machineHostName().toUtf8() + "\n");
            break;
        }
        case LeftLock::Unreadable:
            tempelo_test::writeFile(lockPath(), "4242\n");
            QVERIFY(QFile::setPermissions(lockPath(), {}));
            break;
        case LeftLock::EmptyFolder:
            QVERIFY(QDir().mkpath(lockPath()));
            break;
        case LeftLock::OtherUser:
            if (::geteuid() != 0)
                QSKIP("only root can leave another user's file here");
            tempelo_test::writeFile(lockPath(), "4242\n");
            QCOMPARE(::chown(QFile::encodeName(lockPath()).constData(), 65534, 65534), 0);
            break;
        }

        QProcess &program = runs.start(QProcess::SeparateChannels);
        QByteArray log;
        connect(&program, &QProcess::readyReadStandardError, this, [&] { log += program.readAllStandardError(); });
        QTRY_VERIFY2_WITH_TIMEOUT(tempelo_test::storedDefaults().contains("ClockIsAchoredOnDesktop"),
                                  log.right(2000).constData(), tempelo_test::stretched(30000));
        QVERIFY2(log.contains("taken over"), log.right(2000).constData());
        QVERIFY(QFileInfo(lockPath()).isFile());
        QCOMPARE(lockHolder(), program.processId());
        // The one program for these files: a later start steps back.
        QProcess &later = runs.start();
        QVERIFY(later.waitForFinished(tempelo_test::stretched(10000)));
        QCOMPARE(later.exitCode(), 0);
        QCOMPARE(program.state(), QProcess::Running);
        CHECKED(tempelo_test::quit(program));
        QVERIFY(!QFileInfo::exists(lockPath()));
    }

    // A folder of files in the lock's place is not the program's to take: the
    // start says why, waits for the user to read it, and ends with an error,
    // the folder as it was.
    void lockPlaceHeldByAFolderOfFilesIsSaid()
    {
        QVERIFY(tempelo_test::seedDefaults());
        QDir(DataFolder::path()).removeRecursively();
        tempelo_test::writeFile(lockPath() + QStringLiteral("/mine.txt"), "the user's");
        tempelo_test::ProgramRuns runs;
        QProcess &program = runs.start(QProcess::SeparateChannels);
        QByteArray log;
        connect(&program, &QProcess::readyReadStandardError, this, [&] { log += program.readAllStandardError(); });
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("cannot start"), tempelo_test::stretched(30000));
        QVERIFY2(log.contains(QFile::encodeName(QDir::toNativeSeparators(lockPath()))), log.constData());
        // The notice stays until it is read; a signal ends the wait.
        QTest::qWait(500);
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(!tempelo_test::storedDefaults().contains("ClockIsAchoredOnDesktop"));
        QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
        QVERIFY(program.waitForFinished(tempelo_test::quitMsec));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(tempelo_test::readFile(lockPath() + QStringLiteral("/mine.txt")), QByteArray("the user's"));
        // Moved away, as the notice asks, for the starts that follow.
        QDir(lockPath()).removeRecursively();
    }

    // A program that runs on these files but is stopped does not come
    // forward: a later start says so, with its process id, waits until that
    // is read (here: a signal), and ends with an error, no clock of its own
    // started. Going on again, it answers the next start as ever.
    void stoppedProgramIsSaidNotToAnswer()
    {
        QVERIFY(tempelo_test::seedDefaults());
        QDir(DataFolder::path()).removeRecursively();
        tempelo_test::ProgramRuns runs;
        QProcess &first = runs.start();
        QTRY_VERIFY_WITH_TIMEOUT(tempelo_test::storedDefaults().contains("ClockIsAchoredOnDesktop"),
                                 tempelo_test::stretched(30000));
        const pid_t stopped = pid_t(first.processId());
        QCOMPARE(::kill(stopped, SIGSTOP), 0);
        const auto goOn = qScopeGuard([stopped] { ::kill(stopped, SIGCONT); });

        QProcess &later = runs.start(QProcess::SeparateChannels);
        QByteArray log;
        connect(&later, &QProcess::readyReadStandardError, this, [&] { log += later.readAllStandardError(); });
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("does not answer"), tempelo_test::stretched(15000));
        QVERIFY2(log.contains("cannot start") && log.contains("(process " + QByteArray::number(stopped) + ')'),
                 log.constData());
        QCOMPARE(later.state(), QProcess::Running);
        QCOMPARE(::kill(pid_t(later.processId()), SIGTERM), 0);
        QVERIFY(later.waitForFinished(tempelo_test::quitMsec));
        QCOMPARE(later.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.exitCode(), 1);
        QCOMPARE(lockHolder(), first.processId());

        QCOMPARE(::kill(stopped, SIGCONT), 0);
        QProcess &again = runs.start();
        QVERIFY(again.waitForFinished(tempelo_test::stretched(10000)));
        QCOMPARE(again.exitCode(), 0);
        CHECKED(tempelo_test::quit(first));
    }

    // A start that could not run waits on its notice: a later start ends
    // with an error and the same reason rather than as if a program had
    // come forward, and shows no second notice.
    void laterStartGivesTheRefusedStartsReason()
    {
        QVERIFY(tempelo_test::seedDefaults());
        QDir(DataFolder::path()).removeRecursively();
        tempelo_test::writeFile(lockPath() + QStringLiteral("/mine.txt"), "the user's");
        const auto moveAway = qScopeGuard([] { QDir(lockPath()).removeRecursively(); });
        tempelo_test::ProgramRuns runs;
        QProcess &refused = runs.start(QProcess::SeparateChannels);
        QByteArray firstLog;
        connect(&refused, &QProcess::readyReadStandardError, this,
                [&] { firstLog += refused.readAllStandardError(); });
        QTRY_VERIFY_WITH_TIMEOUT(firstLog.contains("cannot start"), tempelo_test::stretched(30000));

        QProcess &later = runs.start(QProcess::SeparateChannels);
        QVERIFY(later.waitForFinished(tempelo_test::stretched(10000)));
        const QByteArray log = later.readAllStandardError();
        QCOMPARE(later.exitCode(), 1);
        QVERIFY2(log.contains("cannot start") && log.contains(QFile::encodeName(QDir::toNativeSeparators(lockPath()))),
                 log.constData());
        QCOMPARE(refused.state(), QProcess::Running);
        QCOMPARE(::kill(pid_t(refused.processId()), SIGTERM), 0);
        QVERIFY(refused.waitForFinished(tempelo_test::quitMsec));
        QCOMPARE(refused.exitCode(), 1);
        QCOMPARE(tempelo_test::readFile(lockPath() + QStringLiteral("/mine.txt")), QByteArray("the user's"));
    }

    // A zone TZ names that nobody can read: the clocks go by UTC, and the
    // user is told so at the start.
    void unreadableZoneIsToldAtTheStart_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<bool>("ownFolder");
        QTest::newRow("no such zone") << QByteArray("No/Such") << false;
        QTest::newRow("a zone folder without it") << QByteArray("Asia/Tokyo") << true;
    }
    void unreadableZoneIsToldAtTheStart()
    {
        QFETCH(QByteArray, tz);
        QFETCH(bool, ownFolder);
        QVERIFY(tempelo_test::seedDefaults());
        QDir(DataFolder::path()).removeRecursively();
        const QString folder = tempelo_test::homeDir() + QStringLiteral("/zones");
        QVERIFY(QDir().mkpath(folder));
        tempelo_test::PrivateSessionBus bus;
        const QString address = bus.start();
        QVERIFY(!address.isEmpty());
        tempelo_test::NotificationServiceStub service(address);
        QVERIFY(service.registered());
        tempelo_test::ProgramRuns runs;
        QProcess *program = nullptr;
        {
            QList<QPair<const char *, QByteArray>> set{{"TZ", tz}, {"DBUS_SESSION_BUS_ADDRESS", address.toUtf8()}};
            if (ownFolder)
                set.append({"TZDIR", QFile::encodeName(folder)});
            const EnvironmentForOneStart environment(set, ownFolder ? QList<const char *>{}
                                                                    : QList<const char *>{"TZDIR"});
            program = &runs.start();
        }
        QTRY_VERIFY_WITH_TIMEOUT(service.summaries.contains(QStringLiteral("The time zone cannot be read")),
                                 tempelo_test::stretched(30000));
        const QString told =
            service.bodies.at(service.summaries.indexOf(QStringLiteral("The time zone cannot be read")));
        QVERIFY2(told.contains(QString::fromLatin1(tz)) && told.contains(folder) == ownFolder, qPrintable(told));
        CHECKED(tempelo_test::quit(*program));
    }

    // TZ names a zone whose file is not there yet (TZDIR an empty folder):
    // once the file comes, folder and all, the running program reads it and
    // takes back its notice.
    void zoneThatComesLaterIsReadAndItsNoticeTakenBack()
    {
        if (tempelo_test::PrivateZones::compiler().isEmpty())
            QSKIP("zic, the zone compiler, is not installed");
        QVERIFY(tempelo_test::seedDefaults());
        QDir(DataFolder::path()).removeRecursively();
        tempelo_test::PrivateZones zones;
        tempelo_test::PrivateSessionBus bus;
        const QString address = bus.start();
        QVERIFY(!address.isEmpty());
        tempelo_test::NotificationServiceStub service(address);
        QVERIFY(service.registered());
        tempelo_test::ProgramRuns runs;
        QProcess *program = nullptr;
        {
            const EnvironmentForOneStart environment({{"TZ", "Test/Plus3"},
                                                      {"TZDIR", QFile::encodeName(zones.folder())},
                                                      {"DBUS_SESSION_BUS_ADDRESS", address.toUtf8()}},
                                                     {});
            program = &runs.start();
        }
        const QString title = QStringLiteral("The time zone cannot be read");
        QTRY_VERIFY_WITH_TIMEOUT(service.summaries.contains(title), tempelo_test::stretched(30000));
        const uint told = uint(service.summaries.indexOf(title) + 1);
        QVERIFY(!service.closed.contains(told));
        QVERIFY(zones.compile("Zone Test/Plus3 3:00 - +03"));
        QTRY_VERIFY_WITH_TIMEOUT(service.closed.contains(told), tempelo_test::stretched(30000));
        CHECKED(tempelo_test::quit(*program));
    }

    // What is truly damaged is still set aside and the shipped file put in
    // its place.
    void damagedDataFileIsSetAside()
    {
        QVERIFY(tempelo_test::seedDefaults());
        const QString path = ObjectDatabase::filePath();
        QDir(DataFolder::path()).removeRecursively();
        QDir().mkpath(DataFolder::path());
        const QByteArray garbage = QByteArray("not a database at all ").repeated(200);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(garbage) == garbage.size());
        }
        tempelo_test::ProgramRuns runs;
        QProcess &program = runs.start();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path + ".broken"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(tempelo_test::storedDefaults().contains("ClockIsAchoredOnDesktop"), 30000);
        CHECKED(tempelo_test::quit(program));
        QFile aside(path + ".broken");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), garbage);
        QVERIFY(queryFile(path, {"SELECT count(*) FROM AnalogPreferencesModel"}).value(0).toInt() > 0);
    }
};

TEMPELO_TEST_MAIN(TestApplicationProcess)

} // namespace tst_ApplicationProcess

#include "tst_ApplicationProcess.moc"
