#include "TestMain.h"
#include "X11Process.h"

#include "app/Application.h"

#include <QJsonArray>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace xtst_WaylandSession {

using tempelo_test::seedDefaults;

// In a Wayland session the program runs through XWayland unless the user
// named a platform: there the clock window can place itself (it asks for its
// stored place), keep below and take its face's shape. The session is a
// headless Wayland compositor with XWayland of the test's own.
class TestWaylandSession : public QObject
{
    Q_OBJECT

    QProcess m_compositor;
    QString m_socket;
    QString m_xDisplay;

    QProcessEnvironment sessionEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
        env.insert(QStringLiteral("DISPLAY"), m_xDisplay);
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        return env;
    }

    // A tool run against the session's X server.
    QString sessionTool(const QString &program, const QStringList &args) const
    {
        QProcess p;
        p.setProcessEnvironment(sessionEnvironment());
        p.start(program, args);
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // The compositor's own picture of its screen (X coordinates under
    // XWayland say nothing of where a window shows).
    QImage sessionScreen() const
    {
        QDir folder(QDir::temp().filePath(QStringLiteral("session-shots")));
        folder.removeRecursively();
        QDir().mkpath(folder.path());
        QProcess shooter;
        shooter.setProcessEnvironment(sessionEnvironment());
        shooter.setWorkingDirectory(folder.path());
        shooter.start(QStringLiteral("weston-screenshooter"), {});
        shooter.waitForFinished(10000);
        const QStringList shots = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
        return shots.isEmpty() ? QImage() : QImage(folder.filePath(shots.first()));
    }

    // The share of `area` the screen shows dark: the face is black, weston's
    // desktop a light grey.
    static double darkShare(const QImage &screen, const QRect &area)
    {
        int dark = 0;
        int looked = 0;
        for (int y = area.top(); y <= area.bottom(); y += 2) {
            for (int x = area.left(); x <= area.right(); x += 2) {
                ++looked;
                const QColor c = screen.valid(x, y) ? screen.pixelColor(x, y) : QColor(Qt::white);
                if (c.red() + c.green() + c.blue() < 150)
                    ++dark;
            }
        }
        return looked ? double(dark) / looked : 0.0;
    }

    // A headless compositor of the test's own with XWayland, one screen of
    // `size`; a case ends the one before.
    void startCompositor(const QSize &size)
    {
        tempelo_test::stopHelper(m_compositor);
        m_socket = QStringLiteral("tempelo-test-%1").arg(QCoreApplication::applicationPid());
        const QString log = QDir::temp().filePath(QStringLiteral("weston.log"));
        QFile::remove(log);
        m_compositor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_compositor.start(QStringLiteral("weston"),
                           {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                            // The screenshooter is a debug client.
                            QStringLiteral("--debug"), QStringLiteral("--xwayland"),
                            QStringLiteral("--socket=") + m_socket, QStringLiteral("--width=%1").arg(size.width()),
                            QStringLiteral("--height=%1").arg(size.height()), QStringLiteral("--idle-time=0"),
                            QStringLiteral("--log=") + log});
        QVERIFY(m_compositor.waitForStarted(5000));
        const QRegularExpression listening(QStringLiteral("xserver listening on display (:\\d+)"));
        QVERIFY2(tempelo_test::waitUntil(
                     [&] {
                         QFile f(log);
                         if (!f.open(QIODevice::ReadOnly))
                             return false;
                         const QRegularExpressionMatch m = listening.match(QString::fromUtf8(f.readAll()));
                         if (m.hasMatch())
                             m_xDisplay = m.captured(1);
                         return m.hasMatch();
                     },
                     tempelo_test::stretched(20000)),
                 "the compositor did not start XWayland");
    }

    // Starts the program in the session.
    void startProgram(QProcess &session)
    {
        QProcessEnvironment env = sessionEnvironment();
        // The program's web site is an empty folder here: a run never goes online.
        env.insert(QStringLiteral("TEMPELO_URL_BASE"),
                   QUrl::fromLocalFile(QDir::home().filePath(QStringLiteral("site"))).toString());
        session.setProcessEnvironment(env);
        session.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        session.start(tempelo_test::programPath(), {});
        QVERIFY(session.waitForStarted(5000));
    }

    // The first visible window of the session's X server titled `name`.
    QString sessionWindow(const QString &name) const
    {
        return sessionTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                      QStringLiteral("--name"), QStringLiteral("^%1$").arg(name)})
            .section(QLatin1Char('\n'), 0, 0);
    }

private slots:
    void platformFollowsTheSession_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QByteArray>("chosen");
        QTest::newRow("Wayland with XWayland") << "" << "wayland-0" << "wayland" << ":0" << QByteArray("xcb");
        QTest::newRow("session type alone") << "" << "" << "wayland" << ":1" << QByteArray("xcb");
        QTest::newRow("Wayland without XWayland") << "" << "wayland-0" << "wayland" << "" << QByteArray();
        QTest::newRow("the user's platform") << "wayland" << "wayland-0" << "wayland" << ":0" << QByteArray();
        QTest::newRow("X11 session") << "" << "" << "x11" << ":0" << QByteArray();
    }
    void platformFollowsTheSession()
    {
        QFETCH(QString, platform);
        QFETCH(QString, wayland);
        QFETCH(QString, session);
        QFETCH(QString, display);
        QFETCH(QByteArray, chosen);
        QProcessEnvironment env;
        const auto set = [&env](const char *name, const QString &value) {
            if (!value.isEmpty())
                env.insert(QString::fromLatin1(name), value);
        };
        set("QT_QPA_PLATFORM", platform);
        set("WAYLAND_DISPLAY", wayland);
        set("XDG_SESSION_TYPE", session);
        set("DISPLAY", display);
        QCOMPARE(Application::platformFor(env), chosen);
    }

    void runsThroughXWaylandAskingForItsPlace()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
            QSKIP("weston is not installed");
        CHECKED(startCompositor(QSize(1280, 800)));

        const QPoint stored(300, 180);
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false},
                              {"HoroluxWindowPosition", QJsonArray{stored.x(), stored.y()}}}));
        QProcess session;
        CHECKED(startProgram(session));

        QString window;
        QVERIFY2(tempelo_test::waitUntil(
                     [&] {
                         window = sessionWindow(QStringLiteral("Tempelo PRO"));
                         return !window.isEmpty() || session.state() != QProcess::Running;
                     },
                     tempelo_test::stretched(30000)),
                 "no clock window on the session's X server");
        QVERIFY2(!window.isEmpty(), "the program ended without an X window");
        // It asks for its stored place, as it does on an X desktop, and the
        // compositor shows it there.
        QVERIFY(sessionTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}).contains("IsViewable"));
        QString hints;
        QVERIFY2(tempelo_test::waitUntil(
                     [&] {
                         hints = sessionTool(QStringLiteral("xprop"), {QStringLiteral("-id"), window,
                                                                       QStringLiteral("WM_NORMAL_HINTS")});
                         return hints.contains(QStringLiteral("user specified location: %1, %2")
                                                   .arg(stored.x())
                                                   .arg(stored.y()));
                     },
                     10000),
                 qPrintable(hints));
        const QString shot = QDir::temp().filePath(QStringLiteral("tempelo-wayland-session.png"));
        const QString info = sessionTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
        const auto number = [&info](const QString &label) {
            const QRegularExpressionMatch m = QRegularExpression(label + QStringLiteral(":\\s+(\\d+)")).match(info);
            return m.hasMatch() ? m.captured(1).toInt() : 0;
        };
        const QRect place(stored, QSize(number(QStringLiteral("Width")), number(QStringLiteral("Height"))));
        QVERIFY2(place.width() > 100 && place.height() > 100, qPrintable(info));
        // The middle of the round face, and bands just outside the window's
        // place on each side: dark where the face is, light around it.
        const int inset = place.width() * 3 / 10;
        const QRect face = place.adjusted(inset, inset, -inset, -inset);
        const QList<QRect> around{QRect(place.left() - 30, place.top(), 20, place.height()),
                                  QRect(place.right() + 10, place.top(), 20, place.height()),
                                  QRect(place.left(), place.top() - 30, place.width(), 20),
                                  QRect(place.left(), place.bottom() + 10, place.width(), 20)};
        QImage screen;
        const auto shownThere = [&] {
            screen = sessionScreen();
            if (darkShare(screen, face) < 0.8)
                return false;
            return std::all_of(around.cbegin(), around.cend(),
                               [&](const QRect &band) { return darkShare(screen, band) < 0.2; });
        };
        const bool shown = tempelo_test::waitUntil(shownThere, 10000);
        screen.save(shot);
        qInfo().noquote() << "screenshot:" << shot;
        QVERIFY2(shown, qPrintable(QStringLiteral("the face's middle shows %1 dark").arg(darkShare(screen, face))));

        session.terminate();
        QVERIFY(session.waitForFinished(10000));
        QCOMPARE(session.exitCode(), 0);
        tempelo_test::stopHelper(m_compositor);
    }

    // Without a tray the items stand in the program's strip at the top right,
    // wholly on the screen: the compositor keeps a shown X window where it was
    // first mapped, and the program sets its items one by one.
    void itemStripLiesOnTheScreen()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
            QSKIP("weston is not installed");
        const QSize screen(1920, 1080);
        CHECKED(startCompositor(screen));
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}, {"PlaceWorldClockOnStatusBar", true}}));
        QProcess session;
        CHECKED(startProgram(session));
        // Menu, world clocks and alarms: three buttons.
        const QSize full(3 * 26 + 2 * 2 + 4, 30);
        QString strip;
        QRect place;
        const bool shown = tempelo_test::waitUntil(
            [&] {
                strip = sessionWindow(QStringLiteral("Tempelo PRO items"));
                if (strip.isEmpty())
                    return session.state() != QProcess::Running;
                const QString info = sessionTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), strip});
                const auto number = [&info](const char *label) {
                    const QRegularExpressionMatch m =
                        QRegularExpression(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)")).match(info);
                    return m.hasMatch() ? m.captured(1).toInt() : 0;
                };
                place = QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                              number("Height"));
                return place.size() == full && QRect(QPoint(), screen).contains(place);
            },
            tempelo_test::stretched(30000));
        QVERIFY2(shown, qPrintable(QStringLiteral("the strip stands at %1,%2 %3x%4")
                                       .arg(place.x())
                                       .arg(place.y())
                                       .arg(place.width())
                                       .arg(place.height())));
        session.terminate();
        QVERIFY(session.waitForFinished(10000));
        tempelo_test::stopHelper(m_compositor);
    }

    void cleanupTestCase() { tempelo_test::stopHelper(m_compositor); }
};

TEMPELO_TEST_MAIN(TestWaylandSession)

} // namespace xtst_WaylandSession

#include "xtst_WaylandSession.moc"
