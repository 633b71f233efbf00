#include "TestMain.h"

#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <csignal>

// A helper's failed check ends the test case too.
#define CHECKED(call)                                                                                      \
    do {                                                                                                   \
        call;                                                                                              \
        if (QTest::currentTestFailed())                                                                    \
            return;                                                                                        \
    } while (false)

// The built program across starts and quits on a real X server with a window
// manager: where its clock window comes back, and that only one runs.
class TestApplicationLifecycle : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    static constexpr QSize screenSize{1920, 1080};

    static QString run(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // The visible clock window (the only one titled so while no what's-new
    // page is due).
    static QStringList clockWindows()
    {
        return windowsNamed("Tempelo PRO");
    }

    static QRect geometryOf(const QString &window)
    {
        const QString out = run("xdotool", {"getwindowgeometry", "--shell", window});
        QHash<QString, int> v;
        for (const QString &line : out.split('\n')) {
            const auto kv = line.split('=');
            if (kv.size() == 2)
                v[kv[0]] = kv[1].toInt();
        }
        return QRect(v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]);
    }

    static void seedDefaults(const QJsonObject &extra = {})
    {
        // A version that needs neither a settings wipe nor the what's-new pages.
        QJsonObject values{{"LastAppVersion", "2.4"}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            values.insert(it.key(), it.value());
        const QString path = UserDefaults::standardFilePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QJsonDocument(values).toJson());
    }

    static QJsonValue storedPosition()
    {
        QFile f(UserDefaults::standardFilePath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object().value("HoroluxWindowPosition");
    }

    static QString lockFile()
    {
        return tempelo_test::homeDir() + "/runtime/Tempelo_PRO.socket.lock";
    }

    QProcess &startProgram()
    {
        auto *program = new QProcess(this);
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->start(QStringLiteral(TEMPELO_BIN_DIR "/Tempelo_PRO"), {});
        if (!program->waitForStarted(5000))
            qWarning() << program->errorString();
        return *program;
    }

    // Starts the program and waits for its clock window, giving its X id.
    void startWithWindow(QProcess *&program, QString *window = nullptr)
    {
        program = &startProgram();
        QStringList shown;
        QTRY_COMPARE_WITH_TIMEOUT((shown = clockWindows()).size(), 1, 15000);
        if (window)
            *window = shown.first();
    }

    static void quit(QProcess &program, int signal = SIGTERM)
    {
        QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
        QVERIFY(program.waitForFinished(5000));
        if (signal == SIGTERM) {
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
        }
    }

    // Through the main item of the strip (no tray host runs here): its menu's
    // last entry quits.
    static void quitFromMenu(QProcess &program)
    {
        QStringList strip;
        QTRY_COMPARE_WITH_TIMEOUT((strip = windowsNamed("Tempelo PRO items")).size(), 1, 10000);
        const QRect items = geometryOf(strip.first());
        click(QPoint(items.right() - 14, items.center().y()));
        QStringList menu;
        QTRY_COMPARE_WITH_TIMEOUT((menu = windowsNamed("statusMenuPopover")).size(), 1, 5000);
        QTest::qWait(300);
        const QRect popover = geometryOf(menu.first());
        click(QPoint(popover.center().x(), popover.bottom() - 24));
        QVERIFY(program.waitForFinished(5000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    static QStringList windowsNamed(const QString &name)
    {
        const QString out = run("xdotool", {"search", "--onlyvisible", "--name", "^" + name + "$"});
        return out.isEmpty() ? QStringList{} : out.split('\n');
    }

    static void click(const QPoint &at)
    {
        run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    }

private slots:
    void initTestCase()
    {
        m_wm.start("openbox", {"--sm-disable"});
        QVERIFY(m_wm.waitForStarted(5000));
        QTest::qWait(800);
    }

    // A failed case must not leave its program running into the next one.
    void cleanup()
    {
        for (QProcess *program : findChildren<QProcess *>()) {
            if (program != &m_wm && program->state() != QProcess::NotRunning) {
                program->kill();
                program->waitForFinished(3000);
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(clockWindows().isEmpty(), 5000);
    }

    void cleanupTestCase()
    {
        m_wm.terminate();
        m_wm.waitForFinished(5000);
    }

    void quitKeepsTheWindowWhereItWasMoved_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("SIGTERM") << false;
        QTest::newRow("quit action") << true;
    }
    void quitKeepsTheWindowWhereItWasMoved()
    {
        QFETCH(bool, fromMenu);
        seedDefaults();
        QProcess *program = nullptr;
        QString window;
        CHECKED(startWithWindow(program, &window));
        QVERIFY(!storedPosition().isArray());

        const QPoint moved(412, 237);
        run("xdotool", {"windowmove", window, QString::number(moved.x()), QString::number(moved.y())});
        QTRY_COMPARE_WITH_TIMEOUT(geometryOf(window).topLeft(), moved, 5000);
        if (fromMenu)
            CHECKED(quitFromMenu(*program));
        else
            CHECKED(quit(*program));
        QCOMPARE(storedPosition(), QJsonValue(QJsonArray{moved.x(), moved.y()}));

        CHECKED(startWithWindow(program, &window));
        QTRY_COMPARE_WITH_TIMEOUT(geometryOf(window).topLeft(), moved, 5000);
        CHECKED(quit(*program));
        QCOMPARE(storedPosition(), QJsonValue(QJsonArray{moved.x(), moved.y()}));
    }

    void startPutsTheWindowBackOrCentresIt_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<bool>("centred");
        QTest::newRow("on the screen") << QPoint(1000, 300) << false;
        QTest::newRow("left of the screen") << QPoint(-6000, 300) << true;
        QTest::newRow("below the screen") << QPoint(300, 5000) << true;
    }
    void startPutsTheWindowBackOrCentresIt()
    {
        QFETCH(QPoint, stored);
        QFETCH(bool, centred);
        seedDefaults({{"HoroluxWindowPosition", QJsonArray{stored.x(), stored.y()}}});
        QProcess *program = nullptr;
        QString window;
        CHECKED(startWithWindow(program, &window));
        QRect place;
        if (centred) {
            QTRY_VERIFY_WITH_TIMEOUT((place = geometryOf(window)).topLeft() != stored, 5000);
            const QPoint expected((screenSize.width() - place.width()) / 2,
                                  (screenSize.height() - place.height()) / 2);
            QCOMPARE(place.topLeft(), expected);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT((place = geometryOf(window)).topLeft(), stored, 5000);
        }
        // Unmoved, the quit stores where the window stands now.
        CHECKED(quit(*program));
        QCOMPARE(storedPosition(), QJsonValue(QJsonArray{place.x(), place.y()}));
    }

    void secondStartHandsOverToTheFirst()
    {
        seedDefaults();
        QProcess *first = nullptr;
        QString window;
        CHECKED(startWithWindow(first, &window));
        run("xdotool", {"windowminimize", window});
        QTRY_VERIFY_WITH_TIMEOUT(clockWindows().isEmpty(), 5000);

        QProcess &second = startProgram();
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        // The running program came forward, and it is the only one.
        QTRY_COMPARE_WITH_TIMEOUT(clockWindows(), QStringList{window}, 5000);
        QCOMPARE(first->state(), QProcess::Running);
        CHECKED(quit(*first));
    }

    void anEndedInstanceDoesNotBlockTheNext_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("quit") << int(SIGTERM);
        // A killed program leaves its lock file and socket behind.
        QTest::newRow("killed") << int(SIGKILL);
    }
    void anEndedInstanceDoesNotBlockTheNext()
    {
        QFETCH(int, signal);
        seedDefaults();
        QProcess *program = nullptr;
        CHECKED(startWithWindow(program));
        CHECKED(quit(*program, signal));
        QCOMPARE(QFileInfo::exists(lockFile()), signal == SIGKILL);

        CHECKED(startWithWindow(program));
        // Still the one program: a further start steps back.
        QProcess &another = startProgram();
        QVERIFY(another.waitForFinished(5000));
        QCOMPARE(another.exitCode(), 0);
        QCOMPARE(program->state(), QProcess::Running);
        CHECKED(quit(*program));
        QVERIFY(!QFileInfo::exists(lockFile()));
    }
};

TEMPELO_TEST_MAIN(TestApplicationLifecycle)
#include "xtst_ApplicationLifecycle.moc"
