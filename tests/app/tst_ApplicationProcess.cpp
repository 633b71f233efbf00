#include "TestMain.h"

#include "platform/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <csignal>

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
        QVERIFY(QDir().mkpath(QFileInfo(defaultsPath).absolutePath()));
        {
            QFile seed(defaultsPath);
            QVERIFY(seed.open(QIODevice::WriteOnly | QIODevice::Truncate));
            seed.write(R"({"LastAppVersion": "2.4", "ClockWindowLevelKey": 3})");
        }

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(TEMPELO_BIN_DIR "/Tempelo_PRO"), {});
        QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));

        QTest::qWait(1000);
        QCOMPARE(program.state(), QProcess::Running);

        QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
        QVERIFY(program.waitForFinished(5000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        QFile after(defaultsPath);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(after.readAll(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(doc.isObject());
        const QJsonObject stored = doc.object();
        QCOMPARE(stored.value("LastAppVersion").toString(), QString("2.4"));
        QCOMPARE(stored.value("ClockWindowLevelKey").toInt(), 3);
        // Registered defaults answer reads; they are never written.
        QVERIFY(!stored.contains("BTActiveDays"));
        const QStringList aside =
            QDir(QFileInfo(defaultsPath).absolutePath()).entryList({"*.corrupt-*"}, QDir::Files);
        QVERIFY2(aside.isEmpty(), qPrintable(aside.join(", ")));
    }
};

TEMPELO_TEST_MAIN(TestApplicationProcess)
#include "tst_ApplicationProcess.moc"
