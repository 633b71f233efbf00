#include "TestMain.h"
#include "X11Process.h"

#include "worldclock/ClockInfo.h"
#include "worldclock/DesktopWorldClockInfo.h"

#include <QJsonArray>
#include <QMap>

#include <algorithm>

namespace xtst_ScreenChanges {

using tempelo_test::geometryOf;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::stretched;
using tempelo_test::waitUntil;
using tempelo_test::windowsNamed;

// The screen changes under the running program, as a laptop's does when its
// large monitor is unplugged and plugged in again: the X server's screen is
// shrunk and grown back through RandR, under openbox. The clock and a
// desktop world clock lie wholly on the small screen, and go back to their
// stored places on the large one, even while one of them holds the keyboard,
// which the manager moves onto the small screen itself. A start on a smaller
// screen brings the clocks stored at the old edge, or past it, wholly on,
// and keeps their stored places for the larger screen's return.
class TestScreenChanges : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;
    QString m_output;
    QSize m_large;

    // RandR modes of these sizes are made for the server's one output.
    static inline const QList<QSize> sizes{QSize(2560, 1440), QSize(1280, 800), QSize(1366, 768)};

    static QString modeName(const QSize &size)
    {
        return QStringLiteral("tempelo-%1x%2").arg(size.width()).arg(size.height());
    }

    static bool xrandr(const QStringList &args, QString *said)
    {
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start("xrandr", args);
        const bool ended = tool.waitForFinished(stretched(20000));
        *said = QString::fromLocal8Bit(tool.readAll());
        return ended && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

    static QSize rootSize()
    {
        const QStringList size = runTool("xdotool", {"getdisplaygeometry"}).split(' ');
        return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
    }

    // The screen takes `size`; true once the X server says it has.
    bool setScreen(const QSize &size)
    {
        if (rootSize() == size)
            return true;
        QString said;
        const QString fb = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        if (!xrandr({"--output", m_output, "--mode", modeName(size), "--fb", fb}, &said)) {
            qWarning("xrandr: %s", qPrintable(said));
            return false;
        }
        return waitUntil([&] { return rootSize() == size; }, stretched(10000));
    }

    static QString onlyWindowNamed(const QString &name)
    {
        const QStringList shown = windowsNamed(name);
        return shown.size() == 1 ? shown.first() : QString();
    }

    static QRect placeOf(const QString &window)
    {
        return QRect(tempelo_test::clientOrigin(window), geometryOf(window).size());
    }

    static QString described(const QRect &r)
    {
        return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    }

    // Waits until the window lies wholly on a screen of `size`.
    static bool waitWhollyOn(const QString &window, const QSize &size, QRect *seen)
    {
        return waitUntil([&] { return QRect(QPoint(), size).contains(*seen = placeOf(window)); }, stretched(20000));
    }

    static QList<DesktopWorldClockInfo> storedDesktopClocks()
    {
        return DesktopWorldClockInfo::unarchive(
                   tempelo_test::storedDefaults().value(DesktopWorldClockInfo::desktopKey()).toVariant())
            .value_or(QList<DesktopWorldClockInfo>());
    }

    static ClockInfo tokyo() { return ClockInfo("Tokyo", "Tokyo", "Asia/Tokyo", 0, 1850147, 139.69171, 35.6895); }
    static ClockInfo lima() { return ClockInfo("Lima", "Lima", "America/Lima", 0, 3936456, -77.02824, -12.04318); }

    static QJsonValue pinned(const QList<DesktopWorldClockInfo> &clocks)
    {
        return QJsonValue::fromVariant(DesktopWorldClockInfo::archive(clocks));
    }
    static QJsonValue pinned(const QPointF &origin) { return pinned({DesktopWorldClockInfo(tokyo(), origin)}); }

    // The place of the window on disk: the clock's, or that of the one
    // desktop clock of that name.
    static QPoint storedPlace(const QString &name)
    {
        if (name == QLatin1String("Tempelo PRO")) {
            const QJsonArray place = tempelo_test::storedDefaults().value("HoroluxWindowPosition").toArray();
            return place.size() == 2 ? QPoint(place[0].toInt(), place[1].toInt()) : QPoint(-1, -1);
        }
        QList<DesktopWorldClockInfo> clocks = storedDesktopClocks();
        clocks.removeIf([&name](const DesktopWorldClockInfo &c) { return c.clockName != name; });
        return clocks.size() == 1 ? clocks.first().relativeOrigin.toPoint() : QPoint(-1, -1);
    }

    static QString describedPlace(const QPoint &p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); }

private slots:
    void initTestCase()
    {
        // A client on the server throughout (the manager), or it resets as
        // the last one leaves, and the modes made go with it.
        tempelo_test::startWindowManager(m_wm);
        m_large = rootSize();
        QCOMPARE(m_large, sizes.first());
        const QRegularExpression connected(QStringLiteral("^(\\S+) connected"), QRegularExpression::MultilineOption);
        m_output = connected.match(runTool("xrandr", {})).captured(1);
        QVERIFY2(!m_output.isEmpty(), qPrintable(runTool("xrandr", {})));
        for (const QSize &size : sizes) {
            const int w = size.width(), h = size.height();
            // Blanking enough for a mode the server takes; the clock, in MHz,
            // for 60 frames a second.
            const double clock = (w + 160) * (h + 30) * 60 / 1e6;
            QString said;
            QVERIFY2(xrandr({"--newmode", modeName(size), QString::number(clock, 'f', 2), QString::number(w),
                             QString::number(w + 48), QString::number(w + 80), QString::number(w + 160),
                             QString::number(h), QString::number(h + 3), QString::number(h + 9),
                             QString::number(h + 30)},
                            &said),
                     qPrintable(said));
            QVERIFY2(xrandr({"--addmode", m_output, modeName(size)}, &said), qPrintable(said));
        }
    }
    void init() { QVERIFY(setScreen(m_large)); }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase()
    {
        setScreen(m_large);
        tempelo_test::stopHelper(m_wm);
    }

    // The large screen shrinks under a clock near its right edge that holds
    // the keyboard, then grows back: the clock lies wholly on the small
    // screen meanwhile, and comes back to its stored place, which stays on
    // disk throughout.
    void aClockWithTheKeyboardComesBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QJsonObject>("seed");
        QTest::newRow("the clock") << "Tempelo PRO" << QPoint(1850, 100)
                                   << QJsonObject{{"HoroluxWindowPosition", QJsonArray{1850, 100}}};
        QTest::newRow("a desktop world clock")
            << "Tokyo" << QPoint(2260, 1000)
            << QJsonObject{{"HoroluxWindowPosition", QJsonArray{100, 100}},
                           {DesktopWorldClockInfo::desktopKey(), pinned(QPointF(2260, 1000))}};
    }
    void aClockWithTheKeyboardComesBack()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, stored);
        QFETCH(QJsonObject, seed);
        seed.insert("DisplayInfoTipsInApplication", false);
        seed.insert("DockIconIsHidden", false);
        QVERIFY(seedDefaults(seed));
        QProcess &program = m_programs.start();
        QString window;
        QVERIFY(waitUntil([&] { return !(window = onlyWindowNamed(name)).isEmpty(); }, stretched(30000)));
        QRect seen;
        QVERIFY2(waitUntil([&] { return (seen = placeOf(window)).topLeft() == stored; }, stretched(20000)),
                 qPrintable("at start: " + described(seen)));
        QVERIFY(tempelo_test::waitUntilAsking([&] { runTool("xdotool", {"windowactivate", window}); },
                                              [&] { return tempelo_test::focusedWindow() == window; },
                                              stretched(10000)));

        const QSize small(1280, 800);
        QVERIFY(setScreen(small));
        QVERIFY2(waitWhollyOn(window, small, &seen), qPrintable("on the small screen: " + described(seen)));
        tempelo_test::screenshotOf(QStringLiteral("screenchanges"), QStringLiteral("small"));

        QVERIFY(setScreen(m_large));
        QVERIFY2(waitUntil([&] { return (seen = placeOf(window)).topLeft() == stored; }, stretched(20000)),
                 qPrintable("back on the large screen: " + described(seen)));
        QCOMPARE(storedPlace(name), stored);
        CHECKED(tempelo_test::quit(program));
        QCOMPARE(storedPlace(name), stored);
    }

    // Stored at the right of a larger screen, the clock and two desktop
    // clocks, one partly off the smaller screen and one wholly off it, start
    // wholly on the smaller one, the latter in the corner row. Their stored
    // places stay for the larger screen, through the start's write of the
    // list and a quit: its return puts each back there, at run time and at
    // the next start. A move of the user's on the smaller screen is stored.
    void aStartOnASmallerScreenBringsTheClocksOn()
    {
        const QSize smaller(1366, 768);
        QVERIFY(setScreen(smaller));
        QMap<QString, QPoint> stored{{"Tempelo PRO", QPoint(1200, 40)},
                                     {"Tokyo", QPoint(2340, 600)},
                                     {"Lima", QPoint(1250, 500)}};
        const QPoint clockStored = stored["Tempelo PRO"];
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false},
                              {"HoroluxWindowPosition", QJsonArray{clockStored.x(), clockStored.y()}},
                              {DesktopWorldClockInfo::desktopKey(),
                               pinned({DesktopWorldClockInfo(tokyo(), stored["Tokyo"]),
                                       DesktopWorldClockInfo(lima(), stored["Lima"])})}}));
        // Every place on disk is the one expected.
        const auto storedAsExpected = [&stored](QString *seen) {
            seen->clear();
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                *seen += QStringLiteral("%1 %2; ").arg(it.key(), describedPlace(storedPlace(it.key())));
            return std::all_of(stored.keyBegin(), stored.keyEnd(),
                               [&stored](const QString &name) { return storedPlace(name) == stored[name]; });
        };
        // The windows of a run, by name.
        QMap<QString, QString> windows;
        const auto findWindows = [&] {
            for (const QString &name : stored.keys())
                QVERIFY2(waitUntil([&] { return !(windows[name] = onlyWindowNamed(name)).isEmpty(); },
                                   stretched(30000)),
                         qPrintable(name));
        };
        // Each window stands at its stored place.
        const auto atStoredPlaces = [&](const QString &when) {
            for (const QString &name : stored.keys()) {
                QRect seen;
                QVERIFY2(waitUntil([&] { return (seen = placeOf(windows[name])).topLeft() == stored[name]; },
                                   stretched(20000)),
                         qPrintable(QStringLiteral("%1, %2: %3").arg(when, name, described(seen))));
            }
        };
        // Each lies wholly on the smaller screen: the desktop clock wholly
        // off it at the start of the corner row, the other moved in as
        // little as it takes.
        const auto whollyOn = [&](const QString &when) {
            const QMap<QString, QPoint> shown{{"Tokyo", QPoint(0, smaller.height() - 200)},
                                              {"Lima", QPoint(smaller.width() - 200, stored["Lima"].y())}};
            for (const QString &name : stored.keys()) {
                QRect seen;
                const bool placed =
                    shown.contains(name)
                        ? waitUntil([&] { return (seen = placeOf(windows[name])).topLeft() == shown[name]; },
                                    stretched(20000))
                        : waitWhollyOn(windows[name], smaller, &seen);
                QVERIFY2(placed, qPrintable(QStringLiteral("%1, %2: %3").arg(when, name, described(seen))));
            }
        };

        QProcess &program = m_programs.start();
        CHECKED(findWindows());
        CHECKED(whollyOn("at start"));
        QString seen;
        QVERIFY2(storedAsExpected(&seen), qPrintable("written at start: " + seen));

        QVERIFY(setScreen(m_large));
        CHECKED(atStoredPlaces("the larger screen back"));
        QVERIFY(setScreen(smaller));
        CHECKED(whollyOn("the smaller screen again"));

        // The arrows, with the keyboard on the desktop clock moved in.
        QVERIFY(tempelo_test::waitUntilAsking([&] { runTool("xdotool", {"windowactivate", windows["Lima"]}); },
                                              [&] { return tempelo_test::focusedWindow() == windows["Lima"]; },
                                              stretched(10000)));
        runTool("xdotool", {"key", "shift+Up"});
        stored["Lima"] = QPoint(smaller.width() - 200, stored["Lima"].y() - 100);
        QVERIFY2(waitUntil([&] { return storedAsExpected(&seen); }, stretched(10000)),
                 qPrintable("after a move: " + seen));
        CHECKED(tempelo_test::quit(program));
        QVERIFY2(storedAsExpected(&seen), qPrintable("at quit: " + seen));

        QVERIFY(setScreen(m_large));
        m_programs.start();
        CHECKED(findWindows());
        CHECKED(atStoredPlaces("the next start"));
    }
};

TEMPELO_TEST_MAIN(TestScreenChanges)

} // namespace xtst_ScreenChanges

#include "xtst_ScreenChanges.moc"
