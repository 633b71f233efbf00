#include "TestMain.h"

#include "AlarmFixtures.h"
#include "alarms/AlarmStore.h"
#include "storage/ObjectDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

namespace tst_AlarmStore {

using namespace alarm_test;

class TestAlarmStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QSqlDatabase m_db;
    int m_file = 0;

private slots:
    // Each case on a fresh file, created from the shipped schema.
    void init()
    {
        m_db = ObjectDatabase::openDatabase(QStringLiteral("alarms-%1").arg(m_file),
                                            m_dir.filePath(QStringLiteral("db%1.sqlite").arg(m_file)));
        ++m_file;
        QVERIFY(m_db.isOpen());
    }

    // Every field comes back as it went in, a missing date as missing.
    void roundTrip_data()
    {
        QTest::addColumn<bool>("withSpecificDate");
        QTest::newRow("with a specific date") << true;
        QTest::newRow("without") << false;
    }
    void roundTrip()
    {
        QFETCH(bool, withSpecificDate);
        AlarmObject a;
        a.name = "Wake 'up'; DROP TABLE AlarmObject; --";
        a.imageName = "alarm7";
        a.isEnabled = false;
        a.hasRingAndDisabledCorrectly = true;
        a.descriptionMessage = "Zähne putzen";
        a.repeatInterval = "Weekly";
        a.weekDaysToRepeat = "Mo|we";
        a.monthDayToRepeat = 31;
        if (withSpecificDate)
            a.specificDate = at(2031, 2, 3, 4, 5, 6, 789);
        a.specificIntervalHour = 3;
        a.specificIntervalMinute = -7;
        a.alarmTimeHour = 23;
        a.alarmTimeMinute = 59;
        a.settingDate = at(2024, 4, 10, 10, 0);
        a.soundType = 2;
        a.soundName = "Bells";
        a.soundPath = "/music/bells.mp3";
        a.volume = 37.25f;
        a.customSoundIntervalStart = 1.5f;
        a.customSoundIntervalEnd = 9.75f;
        a.progressiveVolumeState = false;
        a.voiceMessage = "Time";
        a.allowSnooze = false;
        a.stopAfterSeconds = 90;
        a.closeWindowAfterStop = true;
        QVERIFY(ObjectDatabase::write(m_db, [&](QSqlDatabase &db) { return AlarmStore::addOrUpdate(db, a); }));

        const auto found = AlarmStore::find(m_db, a.uuid);
        QVERIFY(found);
        QCOMPARE(*found, a);
        bool ok = false;
        QCOMPARE(AlarmStore::allAlarms(m_db, &ok), QList<AlarmObject>{a});
        QVERIFY(ok);
    }

    // A sound file of the user's is stored by its path; a path that names no
    // file (the placeholder of a sound never chosen, one the working folder
    // would resolve) is stored as a ringtone's "nil".
    void soundPathNamesAFileOrNothing_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        QTest::newRow("user file") << "/music/bells.mp3" << "/music/bells.mp3";
        QTest::newRow("ringtone") << "nil" << "nil";
        QTest::newRow("older ringtone row") << "" << "";
        QTest::newRow("placeholder of no choice") << "songPath" << "nil";
        QTest::newRow("relative path") << "sounds/bells.mp3" << "nil";
    }
    void soundPathNamesAFileOrNothing()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        AlarmObject a;
        a.soundName = QStringLiteral("Custom");
        a.soundPath = given;
        QVERIFY(AlarmStore::addOrUpdate(m_db, a));
        const auto found = AlarmStore::find(m_db, a.uuid);
        QVERIFY(found);
        QCOMPARE(found->soundPath, stored);
        QCOMPARE(found->soundName, a.soundName);
    }

    // Storing a known uuid replaces its row in place; removing takes only it.
    void addOrUpdateKeepsOrder()
    {
        AlarmObject first, second, third;
        first.name = "first";
        second.name = "second";
        third.name = "third";
        for (const AlarmObject &a : {first, second, third}) {
            QString error;
            QVERIFY2(AlarmStore::addOrUpdate(m_db, a, &error), qPrintable(error));
        }
        first.name = "first, renamed";
        QVERIFY(AlarmStore::addOrUpdate(m_db, first));
        QCOMPARE(AlarmStore::allAlarms(m_db), (QList<AlarmObject>{first, second, third}));

        QVERIFY(AlarmStore::remove(m_db, second.uuid));
        QVERIFY(AlarmStore::remove(m_db, "no such uuid"));
        QCOMPARE(AlarmStore::allAlarms(m_db), (QList<AlarmObject>{first, third}));
        QVERIFY(!AlarmStore::find(m_db, second.uuid));
    }

    // Rows from a damaged or foreign database: megabytes in every field took
    // the program's memory and froze it. Each field is read up to its cap,
    // a row without a usable uuid is skipped, and the other rows are read
    // as stored.
    void oversizedFieldsAreCappedAndUnreadableRowsSkipped()
    {
        AlarmObject good;
        good.name = "good";
        QVERIFY(AlarmStore::addOrUpdate(m_db, good));
        const QString blob(5 * 1024 * 1024, u'x');
        QSqlQuery q(m_db);
        QVERIFY(q.prepare("INSERT INTO AlarmObject (uuid, name, imageName, descriptionMessage, repeatInterval, "
                          "weekDaysToRepeat, soundName, soundPath, voiceMessage, alarmTimeHour, specificDate) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const QString &uuid : {QStringLiteral("HUGE"), QString(), QString(65, u'K'), blob}) {
            q.addBindValue(uuid.isNull() ? QStringLiteral("") : uuid);
            for (int field = 0; field < 10; ++field)
                q.addBindValue(blob);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        AlarmObject later;
        later.name = "later";
        QVERIFY(AlarmStore::addOrUpdate(m_db, later));

        bool ok = false;
        const QList<AlarmObject> read = AlarmStore::allAlarms(m_db, &ok);
        QVERIFY(ok);
        QCOMPARE(read.size(), 3);
        QCOMPARE(read[0], good);
        QCOMPARE(read[2], later);
        for (const AlarmObject &huge : {read[1], AlarmStore::find(m_db, "HUGE").value_or(AlarmObject())}) {
            QCOMPARE(huge.uuid, QStringLiteral("HUGE"));
            QCOMPARE(huge.name, blob.left(1024));
            QCOMPARE(huge.descriptionMessage.size(), 10000);
            QCOMPARE(huge.voiceMessage.size(), 10000);
            QCOMPARE(huge.repeatInterval.size(), 64);
            QCOMPARE(huge.weekDaysToRepeat.size(), 256);
            QCOMPARE(huge.soundName.size(), 1024);
            // A path cut short would name another file: it names none.
            QCOMPARE(huge.imageName, QString(""));
            QCOMPARE(huge.soundPath, QStringLiteral("nil"));
            QCOMPARE(huge.alarmTimeHour, std::int64_t(0));
            QVERIFY(!huge.specificDate);
        }
    }

    // A database without the table fails every call and says why.
    void failuresAreReported()
    {
        QSqlDatabase bare = QSqlDatabase::addDatabase("QSQLITE", "bare");
        bare.setDatabaseName(":memory:");
        QVERIFY(bare.open());
        QString error;
        QVERIFY(!AlarmStore::addOrUpdate(bare, AlarmObject(), &error));
        QVERIFY(!error.isEmpty());
        bool ok = true;
        QVERIFY(AlarmStore::allAlarms(bare, &ok).isEmpty());
        QVERIFY(!ok);
        QVERIFY(!AlarmStore::remove(bare, "x"));
        bare.close();
    }
};

TEMPELO_TEST_MAIN(TestAlarmStore)

} // namespace tst_AlarmStore

#include "tst_AlarmStore.moc"
