#include "TestMain.h"

#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>

// The program on a real X server with a window manager and, where a case
// asks for it, a tray host; driven and looked at with xdotool and import.
class TestApplicationShell : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    QProcess m_tray;

    static QString run(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // Visible windows with exactly this name.
    static QStringList windows(const QString &name)
    {
        const QString out = run("xdotool", {"search", "--onlyvisible", "--name", "^" + name + "$"});
        return out.isEmpty() ? QStringList{} : out.split('\n');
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

    static void seedDefaults(const QJsonObject &values)
    {
        const QString path = UserDefaults::standardFilePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QJsonDocument(values).toJson());
    }

    static QJsonObject storedDefaults()
    {
        QFile f(UserDefaults::standardFilePath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    // The tray icons' places on screen, read from the window tree (embedded
    // icons are no top-level windows, so xdotool does not find them).
    static QList<QRect> trayIcons()
    {
        QList<QRect> places;
        static const QRegularExpression line(
            R"re("Tempelo_PRO": \("Tempelo_PRO" "Tempelo_PRO"\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+))re");
        const QString tree = run("xwininfo", {"-root", "-tree"});
        auto it = line.globalMatch(tree);
        while (it.hasNext()) {
            const auto m = it.next();
            const QRect place(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(),
                              m.captured(2).toInt());
            if (place.width() > 1 && place.width() <= 32 && place.y() < 40)
                places << place;
        }
        return places;
    }

    static void startProgram(QProcess &program)
    {
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(TEMPELO_BIN_DIR "/Tempelo_PRO"), {});
        QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));
    }

    static void quit(QProcess &program)
    {
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(5000));
        QCOMPARE(program.exitCode(), 0);
    }

    static void screenshot(const QString &name)
    {
        const QString path = QDir::temp().filePath("tempelo-shell-" + name + ".png");
        run("import", {"-window", "root", path});
        qInfo().noquote() << "screenshot:" << path;
    }

    void startTray()
    {
        const QString rc = tempelo_test::homeDir() + "/tint2rc";
        QFile f(rc);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("panel_items = S\npanel_size = 100% 30\npanel_position = top right horizontal\n"
                "wm_menu = 0\nstrut_policy = none\npanel_layer = top\nsystray_icon_size = 22\n"
                "systray_padding = 4 2 4\n");
        f.close();
        m_tray.start("tint2", {"-c", rc});
        QVERIFY(m_tray.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!run("xdotool", {"search", "--class", "tint2"}).isEmpty(), 10000);
    }

    void stopTray()
    {
        if (m_tray.state() == QProcess::NotRunning)
            return;
        m_tray.terminate();
        m_tray.waitForFinished(5000);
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
            if (program != &m_wm && program != &m_tray && program->state() != QProcess::NotRunning) {
                program->kill();
                program->waitForFinished(3000);
            }
        }
    }

    void cleanupTestCase()
    {
        stopTray();
        m_wm.terminate();
        m_wm.waitForFinished(5000);
    }

    void trayItemsOpenTheirPopovers()
    {
        startTray();
        seedDefaults({{"LastAppVersion", "2.4"}, {"PlaceWorldClockOnStatusBar", true}});
        QProcess &program = *new QProcess(this);
        startProgram(program);
        QTRY_COMPARE_WITH_TIMEOUT(windows("Tempelo PRO").size(), 1, 10000);
        // The registered defaults put the alarms item in; the setting adds the world clocks.
        QList<QRect> icons;
        QTRY_COMPARE_WITH_TIMEOUT((icons = trayIcons()).size(), 3, 10000);
        QTest::qWait(500);
        screenshot("tray");

        QSet<QString> opened;
        for (const QRect &place : icons) {
            run("xdotool", {"mousemove", QString::number(place.center().x()), QString::number(place.center().y()),
                            "click", "1"});
            QString shown;
            QTRY_VERIFY_WITH_TIMEOUT(
                !(shown = run("xdotool", {"search", "--onlyvisible", "--name", "Popover$"})).isEmpty(), 5000);
            const QString name = run("xdotool", {"getwindowname", shown.split('\n').first()});
            opened.insert(name);
            const QRect popover = geometryOf(shown.split('\n').first());
            QVERIFY2(popover.top() > place.bottom(), qPrintable(name));
            if (name == "statusMenuPopover")
                screenshot("menu-popover");
            // A click elsewhere closes it.
            run("xdotool", {"mousemove", "900", "700", "click", "1"});
            QTRY_VERIFY_WITH_TIMEOUT(windows(name).isEmpty(), 5000);
        }
        QCOMPARE(opened, (QSet<QString>{"statusMenuPopover", "worldClockPopover", "alarmsPopover"}));
        quit(program);
        stopTray();
    }

    void withoutTrayTheStripAppears()
    {
        seedDefaults({{"LastAppVersion", "2.4"}});
        QProcess &program = *new QProcess(this);
        startProgram(program);
        QStringList strip;
        QTRY_COMPARE_WITH_TIMEOUT((strip = windows("Tempelo PRO items")).size(), 1, 10000);
        QTest::qWait(300);
        screenshot("strip");
        const QRect place = geometryOf(strip.first());
        QCOMPARE(place.size(), QSize(2 * 26 + 2 + 4, 30));
        // The main item is the rightmost button.
        run("xdotool", {"mousemove", QString::number(place.right() - 14), QString::number(place.center().y()),
                        "click", "1"});
        QTRY_COMPARE_WITH_TIMEOUT(windows("statusMenuPopover").size(), 1, 5000);
        screenshot("strip-popover");
        run("xdotool", {"mousemove", "300", "700", "click", "1"});
        QTRY_VERIFY_WITH_TIMEOUT(windows("statusMenuPopover").isEmpty(), 5000);
        quit(program);
    }
};

TEMPELO_TEST_MAIN(TestApplicationShell)
#include "xtst_ApplicationShell.moc"
