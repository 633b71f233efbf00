#include "TestMain.h"

#include "storage/DatabaseErrors.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace tst_DatabaseErrors {

class TestDatabaseErrors : public QObject
{
    Q_OBJECT

private slots:
    // Each failure the user can meet reads as its cause, extended codes as
    // their primary one; anything else, or no code at all, as a plain
    // refusal. The driver's text never shows.
    void reasonInWords_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full") << "13" << "the disk is full";
        QTest::newRow("read-only") << "8" << "the database file cannot be written";
        QTest::newRow("read-only, extended") << "1032" << "the database file cannot be written";
        QTest::newRow("busy") << "5" << "the database is busy; try again";
        QTest::newRow("input or output, extended") << "266" << "the disk could not be read or written";
        QTest::newRow("damaged") << "11" << "the database file is damaged";
        QTest::newRow("constraint") << "19" << "the database did not take the change";
        QTest::newRow("no code") << "" << "the database did not take the change";
    }
    void reasonInWords()
    {
        QFETCH(QString, code);
        QFETCH(QString, reason);
        const QSqlError error(QStringLiteral("Unable to fetch row"), QStringLiteral("database or disk is full"),
                              QSqlError::StatementError, code);
        QCOMPARE(DatabaseErrors::reasonFor(error), reason);
    }

    // A real file that cannot grow gives the driver's "full" error.
    void fullFile()
    {
        QTemporaryDir dir;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("full-file"));
            db.setDatabaseName(dir.filePath(QStringLiteral("full.sqlite")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE t (v TEXT)")));
            QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = 1")));
            QVERIFY(!q.exec(QStringLiteral("INSERT INTO t VALUES (hex(randomblob(20000)))")));
            QCOMPARE(DatabaseErrors::reasonFor(q.lastError()), QStringLiteral("the disk is full"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("full-file"));
    }
};

TEMPELO_TEST_MAIN(TestDatabaseErrors)

} // namespace tst_DatabaseErrors

#include "tst_DatabaseErrors.moc"
