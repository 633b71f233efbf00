#include "TestMain.h"
#include "ProgramProcess.h"

#include "app/Application.h"

namespace tst_ApplicationProcess {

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
};

TEMPELO_TEST_MAIN(TestApplicationProcess)

} // namespace tst_ApplicationProcess

#include "tst_ApplicationProcess.moc"
