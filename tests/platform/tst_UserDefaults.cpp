#include "TestMain.h"
#include "FileFixtures.h"
#include "SmallDisk.h"

#include "platform/UserDefaults.h"
#include "platform/UserNotifications.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tst_UserDefaults {

namespace {

// What a path is, enough to tell that nothing replaced or rewrote it.
struct PathState
{
    QString target;  // symbolic link target, empty for none
    bool isDir = false;
    QByteArray content;
    QFile::Permissions permissions;
    bool operator==(const PathState &) const = default;
};

PathState stateOf(const QString &path)
{
    PathState s;
    const QFileInfo info(path);
    s.target = info.isSymLink() ? info.symLinkTarget() : QString();
    s.isDir = info.isDir();
    if (!info.isSymLink() && info.isFile()) {
        s.permissions = info.permissions();
        // Root reads whatever the mode says; others need a moment of read access.
        QFile::setPermissions(path, s.permissions | QFileDevice::ReadOwner);
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            s.content = f.readAll();
        QFile::setPermissions(path, s.permissions);
    }
    return s;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// The permission bits of the file; stateOf() sets them again as Qt reads
// them, which for root are more than the file has.
uint modeOf(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? uint(status.st_mode & 07777) : 0u;
}

// The integer the file at path holds under key; -1 when it holds none.
qint64 storedInteger(const QString &path, const QString &key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return QJsonDocument::fromJson(f.readAll()).object().value(key).toInteger(-1);
}

// Counts the writes that put a whole file in place under a name: each one
// renames a new file over it.
class WriteCounter
{
public:
    explicit WriteCounter(const QString &path) : m_name(QFile::encodeName(QFileInfo(path).fileName()))
    {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ::inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(path).absolutePath()).constData(), IN_MOVED_TO);
    }
    ~WriteCounter() { ::close(m_fd); }
    WriteCounter(const WriteCounter &) = delete;
    WriteCounter &operator=(const WriteCounter &) = delete;

    int count()
    {
        alignas(inotify_event) char buffer[65536];
        ssize_t n = 0;
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && QByteArray(event->name) == m_name)
                    ++m_count;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return m_count;
    }

private:
    QByteArray m_name;
    int m_fd = -1;
    int m_count = 0;
};

} // namespace

class TestUserDefaults : public QObject
{
    Q_OBJECT
    QString path() const { return tempelo_test::homeDir() + "/ud/" + QTest::currentTestFunction() + ".json"; }

private slots:
    void roundTripKeepsKinds()
    {
        {
            UserDefaults d(path());
            d.setBool("b", true);
            d.setInteger("i", 24);
            d.setDouble("d", 0.594);
            d.setString("s", "Mo|Tu");
            d.setObject("l", QVariantList{1, 0.5, "x", true});
            d.setObject("m", QVariantMap{{"0", false}, {"23", true}});
            d.setObject("data", QByteArray("\x00\x01\xff", 3));
            QVERIFY(d.synchronize());
        }
        UserDefaults d(path());
        QCOMPARE(d.object("b").typeId(), int(QMetaType::Bool));
        QVERIFY(d.boolForKey("b"));
        QCOMPARE(d.integerForKey("i"), 24);
        QCOMPARE(d.doubleForKey("d"), 0.594);
        QCOMPARE(d.stringForKey("s"), QString("Mo|Tu"));
        const QVariantList l = d.arrayForKey("l");
        QCOMPARE(l.size(), 4);
        QCOMPARE(l.at(3).typeId(), int(QMetaType::Bool));
        QCOMPARE(l.at(1).toDouble(), 0.5);
        QCOMPARE(d.dictionaryForKey("m").value("23").toBool(), true);
        QCOMPARE(d.object("data").toByteArray(), QByteArray("\x00\x01\xff", 3));
    }

    void missingOrMistypedReadsRegisteredDefault_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("missing bool") << QVariant() << "bool" << QVariant(true);
        QTest::newRow("string for bool") << QVariant("false") << "bool" << QVariant(true);
        QTest::newRow("number for bool") << QVariant(0) << "bool" << QVariant(true);
        QTest::newRow("bool for int") << QVariant(false) << "int" << QVariant(7);
        QTest::newRow("fraction for int") << QVariant(1.5) << "int" << QVariant(7);
        QTest::newRow("whole double for int") << QVariant(3.0) << "int" << QVariant(3);
        QTest::newRow("string for string") << QVariant("x") << "string" << QVariant("x");
        QTest::newRow("number for string") << QVariant(3) << "string" << QVariant("def");
        QTest::newRow("map for list") << QVariant(QVariantMap{{"a", 1}}) << "list" << QVariant(QVariantList{});
    }
    void missingOrMistypedReadsRegisteredDefault()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, kind);
        QFETCH(QVariant, expected);
        UserDefaults d(path() + QTest::currentDataTag());
        d.registerDefaults({{"bool", true}, {"int", 7}, {"string", "def"}, {"list", QVariantList{}}});
        d.setObject(kind, stored);
        if (kind == "bool")
            QCOMPARE(d.boolForKey(kind), expected.toBool());
        else if (kind == "int")
            QCOMPARE(d.integerForKey(kind), expected.toLongLong());
        else if (kind == "string")
            QCOMPARE(d.stringForKey(kind), expected.toString());
        else
            QCOMPARE(d.arrayForKey(kind), expected.toList());
    }

    // Each write puts in only what changed since the last one and keeps the
    // rest as it was: after every step the file holds the store, key for
    // key (a key read from the file, one changed, one removed and set again,
    // all removed, a value of each kind); a key the run never changed keeps
    // the text it was read with, a changed one is written as the whole
    // document would be.
    void everyWriteHoldsTheWholeStore()
    {
        const QString p = path();
        writeFile(p, "{\"kept\" :[1, \"two\",\n {\"three\": 3, \"a,b\": \"}\\\"]\"}] , \"changed\": 1,"
                     "\"removed\": \"x\", \"data\": {\"$data\": \"AQI=\"}, \"gone\": NaN}");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("out-of-range number"));
        UserDefaults d(p);
        const auto holds = [&p](const QJsonObject &expected) {
            QFile f(p);
            if (!f.open(QIODevice::ReadOnly))
                return false;
            QJsonParseError error{};
            const QByteArray bytes = f.readAll();
            return QJsonDocument::fromJson(bytes, &error).object() == expected && error.error == QJsonParseError::NoError;
        };
        const auto text = [&p] { return tempelo_test::readFile(p); };
        QJsonObject expected{{"kept", QJsonArray{1, "two", QJsonObject{{"three", 3}, {"a,b", "}\"]"}}}},
                             {"changed", 1},
                             {"removed", "x"},
                             {"data", QJsonObject{{"$data", "AQI="}}}};
        d.setInteger("changed", 2);
        expected.insert("changed", 2);
        QVERIFY(d.flush());
        QVERIFY(holds(expected));
        QVERIFY2(text().contains("    \"kept\": [1, \"two\",\n {\"three\": 3, \"a,b\": \"}\\\"]\"}]"), text().constData());
        QVERIFY(text().contains("    \"changed\": 2"));
        d.setInteger("changed", 3);
        d.removeObject("removed");
        d.setObject("bytes", QByteArray("\x01\x02"));
        expected.insert("changed", 3);
        expected.remove("removed");
        expected.insert("bytes", QJsonObject{{"$data", "AQI="}});
        QVERIFY(d.flush());
        QVERIFY(holds(expected));
        d.setString("removed", "back");
        expected.insert("removed", "back");
        QVERIFY(d.flush());
        QVERIFY(holds(expected));
        d.removePersistentDomain();
        QVERIFY(d.flush());
        QVERIFY(holds(QJsonObject()));
        d.setObject("kept", QVariantMap{{"now", true}});
        QVERIFY(d.flush());
        QVERIFY(holds(QJsonObject{{"kept", QJsonObject{{"now", true}}}}));
    }

    void removeBringsDefaultBackAndRegistrationIsNotPersisted()
    {
        {
            UserDefaults d(path());
            d.registerDefaults({{"k", 1}});
            d.setInteger("k", 5);
            QCOMPARE(d.integerForKey("k"), 5);
            d.removeObject("k");
            QCOMPARE(d.integerForKey("k"), 1);
            d.setInteger("other", 2);
            QVERIFY(d.synchronize());
        }
        QFile f(path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        QVERIFY(!o.contains("k"));
        QCOMPARE(o.value("other").toInt(), 2);
    }

    void removePersistentDomainKeepsRegistered()
    {
        UserDefaults d(path());
        d.registerDefaults({{"LastAppVersion", "0"}});
        d.setString("LastAppVersion", "2.1.0");
        d.setString("x", "y");
        d.removePersistentDomain();
        QVERIFY(d.flush());
        QCOMPARE(d.stringForKey("LastAppVersion"), QString("0"));
        QVERIFY(!d.object("x").isValid());
        UserDefaults reread(path());
        QVERIFY(reread.persistentDomain().isEmpty());
    }

    void corruptFileIsMovedAsideAndReadsEmpty_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("garbage") << QByteArray("{not json");
        QTest::newRow("array root") << QByteArray("[1,2]");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3);
        QTest::newRow("zeros alone") << QByteArray(4096, '\0');
    }
    void corruptFileIsMovedAsideAndReadsEmpty()
    {
        QFETCH(QByteArray, content);
        const QString p = path() + QTest::currentDataTag();
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        QStringList notified;
        UserNotifications::setSender([&](const QString &title, const QString &text) {
            notified << title << text;
            return true;
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("damaged settings moved aside"));
        UserDefaults d(p);
        UserNotifications::setSender({});
        d.registerDefaults({{"k", true}});
        QVERIFY(d.persistentDomain().isEmpty());
        QVERIFY(d.boolForKey("k"));
        QVERIFY(!d.movedAsidePath().isEmpty());
        QVERIFY(QFile::exists(d.movedAsidePath()));
        // The user learns where the old file is.
        QCOMPARE(notified.size(), 2);
        QCOMPARE(notified.first(), QString("Your settings file was damaged"));
        QVERIFY(notified.last().contains(d.movedAsidePath()));
        QVERIFY(!QFile::exists(p));
        QVERIFY(!d.isReadOnly());
        d.setBool("k", false);
        QVERIFY(d.flush());
        QVERIFY(UserDefaults(p).hasPersistentValue("k"));
    }

    void pendingChangesAreWrittenOnDestruction()
    {
        {
            UserDefaults d(path());
            d.setString("late", "v");
        }
        QCOMPARE(UserDefaults(path()).stringForKey("late"), QString("v"));
    }

    // Changes that keep coming (a drag stores every step) reach the file
    // while they go on: an end in their middle keeps a recent value. Only a
    // run whose changes came closer than the write's wait shows it.
    void steadyChangesAreWrittenWhileTheyGoOn()
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            QFile::remove(path());
            UserDefaults d(path());
            QElapsedTimer clock, sinceLast;
            clock.start();
            sinceLast.start();
            qint64 step = 0, longestGap = 0;
            while (clock.elapsed() < 1000) {
                longestGap = std::max(longestGap, sinceLast.restart());
                d.setInteger("step", ++step);
                QTest::qWait(20);
            }
            if (longestGap >= 200)
                continue;
            const qint64 written = UserDefaults(path()).integerForKey("step");
            QVERIFY2(written >= step / 2, qPrintable(QString("%1 of %2").arg(written).arg(step)));
            return;
        }
        QSKIP("the machine is too busy to keep the changes coming");
    }

    // Each row leaves a settings path that exists but cannot be read. Root
    // reads a 0200 file, so that row runs only for other users; the others
    // fail for everyone: a link to a file whose reads error, a directory and
    // a named pipe (which must not stall the start either).
    void unreadableFileIsNeverOverwritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("write-only file") << "write-only";
        QTest::newRow("reads fail") << "read-error";
        QTest::newRow("directory") << "directory";
        QTest::newRow("named pipe") << "fifo";
    }
    void unreadableFileIsNeverOverwritten()
    {
        QFETCH(QString, kind);
        const QString p = path() + QTest::currentDataTag();
        QDir().mkpath(QFileInfo(p).absolutePath());
        if (kind == "write-only") {
            if (::geteuid() == 0)
                QSKIP("root reads a file whatever its mode");
            writeFile(p, R"({"k": false})");
            QVERIFY(QFile::setPermissions(p, QFileDevice::WriteOwner));
        } else if (kind == "read-error") {
            QVERIFY(QFile::link("/proc/self/mem", p));
        } else if (kind == "directory") {
            QVERIFY(QDir().mkpath(p));
        } else {
            QVERIFY(::mkfifo(QFile::encodeName(p).constData(), 0600) == 0);
        }
        const PathState before = stateOf(p);
        QStringList notified;
        UserNotifications::setSender([&](const QString &title, const QString &text) {
            notified << title + ": " + text;
            return true;
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read .*running on defaults.*left as it is"));
        {
            UserDefaults d(p);
            d.registerDefaults({{"k", true}});
            QVERIFY(d.boolForKey("k"));
            d.setBool("k", false);
            QVERIFY(!d.boolForKey("k"));
            QVERIFY(d.isReadOnly());
            QVERIFY(!d.synchronize());
            QVERIFY(d.movedAsidePath().isEmpty());
            QTRY_COMPARE(notified.size(), 1);
        }
        UserNotifications::setSender({});
        QCOMPARE(stateOf(p), before);
        // Nothing moved aside or left half written next to it.
        const QFileInfo info(p);
        QCOMPARE(info.dir().entryList({info.fileName() + "*", "." + info.fileName() + "*"},
                                      QDir::AllEntries | QDir::System | QDir::Hidden),
                 QStringList{info.fileName()});
        QVERIFY(notified.first().contains("settings"));
    }

    // A damaged file that cannot be moved aside stays where it is, and the
    // log says so instead of claiming a move.
    void corruptFileThatCannotBeMovedAsideIsKept()
    {
        const QString p = path();
        writeFile(p, "{not json");
        // Every name the move could take in the next seconds is taken by a
        // directory, which no file can be renamed over.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int s = 0; s < 5; ++s)
            QVERIFY(QDir().mkpath(p + ".corrupt-" + now.addSecs(s).toString("yyyyMMddHHmmss")));
        int notified = 0;
        UserNotifications::setSender([&notified](const QString &, const QString &) {
            ++notified;
            return true;
        });
        QTest::failOnWarning(QRegularExpression("moved aside to"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be moved aside.*left as it is"));
        {
            UserDefaults d(p);
            QVERIFY(d.movedAsidePath().isEmpty());
            QVERIFY(d.isReadOnly());
            d.setBool("k", true);
            QVERIFY(!d.synchronize());
        }
        UserNotifications::setSender({});
        QCOMPARE(stateOf(p).content, QByteArray("{not json"));
        QCOMPARE(notified, 1);
    }

    // Qt refuses a whole document for one number a double cannot hold; only
    // the keys that hold such a number fall back.
    void outOfRangeNumberDropsOnlyItsKey_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QVariantMap>("read");
        const QVariantMap kept{{"k", 3}, {"s", "1e309"}};
        auto with = [&kept](const QString &key, const QVariant &v) {
            QVariantMap m = kept;
            m.insert(key, v);
            return m;
        };
        QTest::newRow("top level") << QByteArray(R"({"big": 1e309, "k": 3, "s": "1e309"})") << kept;
        QTest::newRow("negative and tiny") << QByteArray(R"({"neg":-1E+400,"k":3,"s":"1e309","tiny":1e-400})")
                                           << kept;
        QTest::newRow("nested") << QByteArray(R"({"k": 3, "s": "1e309", "m": {"big": 1e309, "ok": 2}})")
                                << with("m", QVariantMap{{"big", QVariant()}, {"ok", 2}});
        QTest::newRow("in a list") << QByteArray(R"({"k": 3, "s": "1e309", "l": [1, 1e309, 2]})")
                                   << with("l", QVariantList{1, QVariant(), 2});
        // What Python's JSON writer puts for numbers without a value.
        QTest::newRow("NaN") << QByteArray(R"({"big": NaN, "k": 3, "s": "1e309"})") << kept;
        QTest::newRow("Infinity") << QByteArray(R"({"k":3,"big":Infinity,"s":"1e309"})") << kept;
        QTest::newRow("-Infinity") << QByteArray("{\n  \"k\": 3,\n  \"big\": -Infinity,\n  \"s\": \"1e309\"\n}")
                                   << kept;
        QTest::newRow("all three in a list")
            << QByteArray(R"({"k": 3, "s": "1e309", "l": [NaN, 1, -Infinity, Infinity]})")
            << with("l", QVariantList{QVariant(), 1, QVariant(), QVariant()});
    }
    void outOfRangeNumberDropsOnlyItsKey()
    {
        QFETCH(QByteArray, content);
        QFETCH(QVariantMap, read);
        const QString p = path() + QTest::currentDataTag();
        writeFile(p, content);
        UserDefaults d(p);
        d.registerDefaults({{"big", 7}});
        QVERIFY(d.movedAsidePath().isEmpty());
        QVERIFY(!d.isReadOnly());
        QCOMPARE(stateOf(p).content, content);
        QCOMPARE(d.persistentDomain(), read);
        QCOMPARE(d.integerForKey("big"), 7);
    }

    // A crash can leave zeros after the last bytes written (the file grew
    // before its data reached the disk): the settings before them are read
    // as they are, nothing is set aside, and the next write leaves the zeros
    // out. Zeros alone hold no settings: that file is damaged.
    void zeroTailAfterTheSettingsIsNoDamage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QVariantMap>("read");
        const QByteArray zeros(8192, '\0');
        const QVariantMap both{{"k", 3}, {"s", "x"}};
        QTest::newRow("after the closing brace") << QByteArray(R"({"k": 3, "s": "x"})") + zeros << both;
        QTest::newRow("after the last line") << QByteArray("{\n    \"k\": 3,\n    \"s\": \"x\"\n}\n") + zeros
                                             << both;
        QTest::newRow("one zero") << QByteArray(R"({"k": 3, "s": "x"})") + QByteArray(1, '\0') << both;
        QTest::newRow("with a number dropped")
            << QByteArray(R"({"k": 3, "big": 1e309, "s": "x"})") + zeros << both;
    }
    void zeroTailAfterTheSettingsIsNoDamage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QVariantMap, read);
        const QString p = path() + QTest::currentDataTag();
        writeFile(p, content);
        UserDefaults d(p);
        QVERIFY(d.movedAsidePath().isEmpty());
        QVERIFY(!d.isReadOnly());
        QCOMPARE(d.persistentDomain(), read);
        // The stored face is read before the settings, by the same rule.
        QCOMPARE(UserDefaults::objectIn(content).value("k").toInt(), 3);
        d.setInteger("n", 1);
        QVERIFY(d.flush());
        const QByteArray written = stateOf(p).content;
        QVERIFY2(!written.contains('\0'), written.constData());
        QVariantMap after = read;
        after.insert("n", 1);
        QCOMPARE(UserDefaults(p).persistentDomain(), after);
    }

    // Changes the file does not take are told once, however often they are
    // refused, and written by themselves once the file takes them: on a full
    // disk, and where the settings' folder cannot be made. The notice is
    // withdrawn once they are written, and a later refusal is told again.
    void refusedChangesAreToldOnceAndWrittenLater_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("told");
        QTest::newRow("full disk") << true << "is full";
        QTest::newRow("no folder for the file") << false << "cannot write";
    }
    void refusedChangesAreToldOnceAndWrittenLater()
    {
        QFETCH(bool, fullDisk);
        QFETCH(QString, told);
        const QString folder = tempelo_test::homeDir() + "/ud-refused-" + QString::number(fullDisk);
        const QString p = folder + "/defaults.json";
        std::unique_ptr<tempelo_test::SmallDisk> disk;
        if (fullDisk) {
            disk = std::make_unique<tempelo_test::SmallDisk>(folder);
            if (!disk->isMounted())
                QSKIP("no disk of the test's own can be mounted here");
        } else {
            // A file stands where the folder goes.
            writeFile(folder, "in the way");
        }
        QStringList notified;
        QStringList withdrawn;
        UserNotifications::setSender(
            [&](const QString &title, const QString &text) {
                notified << title << text;
                return true;
            },
            [&](const QString &title, const QString &) { withdrawn << title; });
        {
            UserDefaults d(p);
            d.setInteger("k", 1);
            if (fullDisk) {
                QVERIFY(d.flush());
                QVERIFY(disk->fill());
            }
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write .*trying again"));
            d.setInteger("k", 2);
            QVERIFY(!d.flush());
            d.setInteger("k", 3);
            QVERIFY(!d.flush());
            QCOMPARE(storedInteger(p, "k"), fullDisk ? 1 : -1);
            QCOMPARE(notified.size(), 2);
            QCOMPARE(notified.first(), QString("Changes will not be kept"));
            QVERIFY2(notified.last().contains(p) && notified.last().contains(told), qPrintable(notified.last()));

            // Room made, or the way cleared: written with no change to set it off.
            if (fullDisk)
                disk->free();
            else
                QVERIFY(QFile::remove(folder));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is written again"));
            QTRY_COMPARE_WITH_TIMEOUT(storedInteger(p, "k"), 3, 4 * UserDefaults::lastRetryWait);
            QCOMPARE(notified.size(), 2);
            // Told from the writer's thread a moment after the file is in place.
            QTRY_COMPARE(withdrawn, QStringList{"Changes will not be kept"});

            // Refused once more in the same run: told again.
            if (fullDisk) {
                QVERIFY(disk->fill());
            } else {
                QVERIFY(QDir(folder).removeRecursively());
                writeFile(folder, "in the way");
            }
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write .*trying again"));
            d.setInteger("k", 4);
            QVERIFY(!d.flush());
            QCOMPARE(notified.size(), 4);
            QVERIFY2(notified.last().contains(told), qPrintable(notified.last()));
            if (fullDisk)
                disk->free();
            else
                QVERIFY(QFile::remove(folder));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is written again"));
            QTRY_COMPARE_WITH_TIMEOUT(storedInteger(p, "k"), 4, 4 * UserDefaults::lastRetryWait);
        }
        UserNotifications::setSender({});
    }

    // A settings page stores and asks for a write at every step of a drag.
    // The steps of a burst become one write, made after it on the store's
    // own thread: nothing of the file is written on the interface's turn,
    // and the last step is in the file once the store goes, as at a quit. A
    // file that refuses the writes is told of once, however many it refuses.
    void burstOfChangesIsWrittenOnce_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("the file takes them") << false;
        QTest::newRow("the file refuses them") << true;
    }
    void burstOfChangesIsWrittenOnce()
    {
        QFETCH(bool, refused);
        const QString folder = tempelo_test::homeDir() + "/ud-burst-" + QString::number(refused);
        QDir().mkpath(folder);
        // A file stands where the settings' folder goes.
        if (refused)
            writeFile(folder + "/blocked", "in the way");
        const QString p = folder + (refused ? "/blocked/defaults.json" : "/defaults.json");
        WriteCounter writes(p);
        QStringList notified;
        UserNotifications::setSender([&](const QString &title, const QString &) {
            notified << title;
            return true;
        });
        if (refused)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write .*trying again"));
        {
            UserDefaults d(p);
            for (int step = 1; step <= 200; ++step) {
                d.setInteger("step", step);
                d.synchronize();
            }
            QCOMPARE(storedInteger(p, "step"), -1);
            QCOMPARE(writes.count(), 0);
            if (refused) {
                QVERIFY(!d.flush());
                for (int step = 201; step <= 400; ++step) {
                    d.setInteger("step", step);
                    d.synchronize();
                }
                QVERIFY(!d.flush());
            }
        }
        UserNotifications::setSender({});
        QCOMPARE(storedInteger(p, "step"), refused ? -1 : 200);
        QCOMPARE(writes.count(), refused ? 0 : 1);
        QCOMPARE(notified, refused ? QStringList{"Changes will not be kept"} : QStringList{});
    }

    // A settings file the user marked read-only is read and never written,
    // as the data file is: the user is told at once, the run keeps its
    // changes in memory, and once the file may be written again the changes
    // are written and the notice goes (it goes too with nothing to write).
    void fileMarkedReadOnlyIsNeverWritten_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("changes made") << true;
        QTest::newRow("nothing changed") << false;
    }
    void fileMarkedReadOnlyIsNeverWritten()
    {
        QFETCH(bool, changed);
        const QString p = path() + QTest::currentDataTag();
        writeFile(p, R"({"k": 1, "mine": "kept"})");
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(p, readOnly));
        const QByteArray bytes = tempelo_test::readFile(p);
        QCOMPARE(modeOf(p), 0444u);
        QStringList notified;
        QStringList withdrawn;
        UserNotifications::setSender(
            [&](const QString &title, const QString &text) {
                notified << title << text;
                return true;
            },
            [&](const QString &title, const QString &) { withdrawn << title; });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is read-only; changes are kept in memory"));
        {
            UserDefaults d(p);
            QCOMPARE(notified.size(), 2);
            QCOMPARE(notified.first(), QString("Changes will not be kept"));
            QVERIFY2(notified.last().contains(p) && notified.last().contains("read-only"), qPrintable(notified.last()));
            QCOMPARE(d.integerForKey("k"), 1);
            if (changed) {
                d.setInteger("k", 2);
                QVERIFY(!d.flush());
                QCOMPARE(d.integerForKey("k"), 2);
            }
            QCOMPARE(modeOf(p), 0444u);
            QCOMPARE(tempelo_test::readFile(p), bytes);
            const QFileInfo info(p);
            QCOMPARE(info.dir().entryList({info.fileName() + "*", "." + info.fileName() + "*"},
                                          QDir::AllEntries | QDir::System | QDir::Hidden),
                     QStringList{info.fileName()});
            QCOMPARE(notified.size(), 2);
            QVERIFY(withdrawn.isEmpty());

            QVERIFY(QFile::setPermissions(p, readOnly | QFile::WriteOwner));
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(changed ? "is written again" : "can be written again"));
            QTRY_COMPARE_WITH_TIMEOUT(withdrawn.size(), 1, 4 * UserDefaults::lastRetryWait);
            QCOMPARE(storedInteger(p, "k"), changed ? 2 : 1);
        }
        UserNotifications::setSender({});
        QCOMPARE(UserDefaults(p).stringForKey("mine"), QString("kept"));
        QCOMPARE(notified.size(), 2);
    }

    void unwritableLocationReportsFailure()
    {
        UserDefaults d("/proc/forbidden/defaults.json");
        d.setBool("x", true);
        QVERIFY(!d.flush());
    }
};

TEMPELO_TEST_MAIN(TestUserDefaults)

} // namespace tst_UserDefaults

#include "tst_UserDefaults.moc"
