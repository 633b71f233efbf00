#include "TestMain.h"
#include "ProgramProcess.h"

namespace tst_ApplicationProcess {

class TestApplicationProcess : public QObject
{
    Q_OBJECT

private slots:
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
};

TEMPELO_TEST_MAIN(TestApplicationProcess)

} // namespace tst_ApplicationProcess

#include "tst_ApplicationProcess.moc"
