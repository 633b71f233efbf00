#include "TestMain.h"

#include "AlarmFixtures.h"
#include "alarms/AlarmRepeat.h"
#include "alarms/AlarmStore.h"
#include "alarms/list/AlarmCellView.h"
#include "storage/ObjectDatabase.h"

namespace tst_AlarmRepeat {

using namespace alarm_test;

class TestAlarmRepeat : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QSqlDatabase m_db;
    int m_file = 0;

    // A stored row of `text`, read back from the file.
    AlarmObject storedAndRead(const QString &text)
    {
        AlarmObject a;
        a.uuid = QStringLiteral("REPEAT-%1").arg(m_file);
        a.repeatInterval = text;
        a.alarmTimeHour = 7;
        a.alarmTimeMinute = 30;
        a.weekDaysToRepeat = QStringLiteral("Mo|Fr");
        a.monthDayToRepeat = 20;
        a.specificDate = at(2025, 3, 9, 7, 30);
        a.specificIntervalHour = 2;
        [&] { QVERIFY(AlarmStore::addOrUpdate(m_db, a)); }();
        return AlarmStore::find(m_db, a.uuid).value_or(AlarmObject());
    }

private slots:
    void init()
    {
        m_db = ObjectDatabase::openDatabase(QStringLiteral("repeat-%1").arg(m_file),
                                            m_dir.filePath(QStringLiteral("db%1.sqlite").arg(m_file)));
        ++m_file;
        QVERIFY(m_db.isOpen());
    }

    // Alarms of every mode, stored as earlier builds stored them (the
    // chooser's titles, in whatever case), read back as that mode with the
    // text untouched, ring by their mode's rule and show their mode's line.
    // Wednesday 5 March 2025, 10:00 in Berlin.
    void storedAlarmsReadBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QDateTime>("next");
        QTest::addColumn<QString>("line");
        QTest::newRow("one time") << "One time" << int(RepeatMode::OneTime) << at(2025, 3, 6, 7, 30) << "Tomorrow";
        QTest::newRow("daily") << "Daily" << int(RepeatMode::Daily) << at(2025, 3, 6, 7, 30) << "Every day";
        QTest::newRow("weekly") << "Weekly" << int(RepeatMode::Weekly) << at(2025, 3, 7, 7, 30) << "Mo, Fr";
        QTest::newRow("monthly") << "Monthly" << int(RepeatMode::Monthly) << at(2025, 3, 20, 7, 30) << "Monthly on 20";
        QTest::newRow("specific date") << "Specific date" << int(RepeatMode::SpecificDate) << at(2025, 3, 9, 7, 30)
                                       << "3/9/25 7:30 AM";
        QTest::newRow("specific interval") << "Specific interval" << int(RepeatMode::SpecificInterval)
                                           << at(2025, 3, 5, 10, 0) << "Every 2 hours";
        QTest::newRow("daily, lower case") << "daily" << int(RepeatMode::Daily) << at(2025, 3, 6, 7, 30) << "Every day";
        QTest::newRow("specific date, upper case") << "SPECIFIC DATE" << int(RepeatMode::SpecificDate)
                                                   << at(2025, 3, 9, 7, 30) << "3/9/25 7:30 AM";
    }
    void storedAlarmsReadBack()
    {
        QFETCH(QString, stored);
        QFETCH(int, mode);
        QFETCH(QDateTime, next);
        QFETCH(QString, line);
        FixedCalendar calendar(at(2025, 3, 5, 10, 0));
        const AlarmObject read = storedAndRead(stored);
        QCOMPARE(read.repeatInterval, stored);
        QCOMPARE(int(read.repeatMode()), mode);
        QVERIFY(AlarmRepeat::fromStored(stored) == RepeatMode(mode));
        // The table's own text names the same mode.
        QCOMPARE(int(AlarmRepeat::modeOf(AlarmRepeat::storedText(RepeatMode(mode)))), mode);
        QCOMPARE(read.nextAlarmDate(), next);
        // The locale's time may hold a narrow space before "AM".
        QCOMPARE(AlarmCellView::repeatText(read).value_or(QStringLiteral("(none)")).replace(QChar(0x202F), u' '), line);
    }

    // A text of no mode (a damaged row, a mode of a later build) rings as a
    // one-time alarm would, once, and the lists keep the line they had.
    void unknownStoredText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("another mode") << "Fortnightly";
        QTest::newRow("empty") << "";
        QTest::newRow("padded") << " daily";
        QTest::newRow("translated") << "Täglich";
    }
    void unknownStoredText()
    {
        QFETCH(QString, stored);
        FixedCalendar calendar(at(2025, 3, 5, 10, 0));
        const AlarmObject read = storedAndRead(stored);
        QCOMPARE(read.repeatInterval, stored);
        QVERIFY(!AlarmRepeat::fromStored(stored));
        QCOMPARE(int(read.repeatMode()), int(RepeatMode::OneTime));
        QVERIFY(AlarmRepeat::ringsOnce(read.repeatMode()));
        QCOMPARE(read.nextAlarmDate(), at(2025, 3, 6, 7, 30));
        QVERIFY(!AlarmCellView::repeatText(read));
    }
};

TEMPELO_TEST_MAIN(TestAlarmRepeat)

} // namespace tst_AlarmRepeat

#include "tst_AlarmRepeat.moc"
