/*
 * Checks how a SQL script is cut into statements and how it runs against an in-memory SQLite
 * database. The cutting cases are rows of a script and its expected statements, each fed to the
 * same comparison. The running case asks the database afterwards which tables exist, to see how
 * far the script got.
 */
#include "TestMain.h"

#include "storage/SqlScript.h"

#include <QSqlQuery>

namespace tst_SqlScript {

class TestSqlScript : public QObject
{
    Q_OBJECT

private slots:
    void splitsOnlyAtStatementEnds_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("plain") << "SELECT 1; SELECT 2;" << QStringList{"SELECT 1", "SELECT 2"};
        QTest::newRow("no final semicolon") << "SELECT 1;\nSELECT 2" << QStringList{"SELECT 1", "SELECT 2"};
        // The doubled quote in 'it''s;' does not end the text, so the semicolon after it is still
        // inside the literal.
        QTest::newRow("semicolon in text") << "INSERT INTO t VALUES ('a;b', 'it''s;');"
                                           << QStringList{"INSERT INTO t VALUES ('a;b', 'it''s;')"};
        QTest::newRow("semicolon in identifier") << "CREATE TABLE \"x;y\" (a);" << QStringList{"CREATE TABLE \"x;y\" (a)"};
        QTest::newRow("comments") << "-- one; two\nSELECT 1; /* three; */ SELECT 2;"
                                  << QStringList{"SELECT 1", "SELECT 2"};
        QTest::newRow("only comments") << "-- nothing here;\n/* ; */" << QStringList{};
        // Cutting at every semicolon would give four pieces here; those between BEGIN and END
        // belong to the trigger, so two statements come out.
        QTest::newRow("trigger body") << "CREATE TRIGGER t AFTER INSERT ON a BEGIN DELETE FROM b; UPDATE c SET d = 1; END; SELECT 1;"
                                      << QStringList{"CREATE TRIGGER t AFTER INSERT ON a BEGIN DELETE FROM b; UPDATE c SET d = 1; END",
                                                     "SELECT 1"};
    }
    void splitsOnlyAtStatementEnds()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, statements);
        QCOMPARE(SqlScript::split(script), statements);
    }

    void runStopsAtFirstFailure()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "script");
        db.setDatabaseName(":memory:");
        QVERIFY(db.open());
        QString error;
        QVERIFY(!SqlScript::run(db, "CREATE TABLE a (x); INSERT INTO nowhere VALUES (1); CREATE TABLE b (x);", &error));
        QVERIFY(error.contains("nowhere"));
        QSqlQuery q(db);
        QVERIFY(q.exec("SELECT count(*) FROM sqlite_master WHERE name IN ('a', 'b')") && q.next());
        // One table means the first CREATE stayed in place and the one after the failing INSERT
        // never ran; a rollback would give 0, carrying on would give 2.
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY(!SqlScript::runFile(db, tempelo_test::homeDir() + "/missing.sql", &error));
        db.close();
    }
};

TEMPELO_TEST_MAIN(TestSqlScript)

} // namespace tst_SqlScript

#include "tst_SqlScript.moc"
