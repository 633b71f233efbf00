#include "TestMain.h"
#include "X11Process.h"

#include "worldclock/ClockInfo.h"
#include "worldclock/DesktopWorldClockInfo.h"

#include <QJsonArray>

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
// screen brings a desktop clock stored at the old edge wholly on, and keeps
// its stored place.
class TestScreenChanges : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;
    QString m_output;
    QSize m_large;

    // RandR modes of these sizes are made for the server's one output.
    static inline const QList<QSize> sizes{QSize(2560, 1440), QSize(1280, 800), QSize(1920, 1080)};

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

    static QJsonValue pinned(const QPointF &origin)
    {
        const ClockInfo tokyo("Tokyo", "Tokyo", "Asia/Tokyo", 0, 1850147, 139.69171, 35.6895);
        return QJsonValue::fromVariant(DesktopWorldClockInfo::archive({DesktopWorldClockInfo(tokyo, origin)}));
    }

    // The place of the window on disk: the clock's, or the desktop clock's.
    static QPoint storedPlace(const QString &name)
    {
        if (name == QLatin1String("Tempelo PRO")) {
            const QJsonArray place = tempelo_test::storedDefaults().value("HoroluxWindowPosition").toArray();
            return place.size() == 2 ? QPoint(place[0].toInt(), place[1].toInt()) : QPoint(-1, -1);
        }
        const QList<DesktopWorldClockInfo> clocks = storedDesktopClocks();
        return clocks.size() == 1 ? clocks.first().relativeOrigin.toPoint() : QPoint(-1, -1);
    }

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

    // Stored at the edges of a larger screen, the clock and a desktop clock
    // start wholly on the smaller one; their stored places stay for the
    // larger one, through a quit too.
    void aStartOnASmallerScreenBringsTheClocksOn()
    {
        const QSize smaller(1920, 1080);
        QVERIFY(setScreen(smaller));
        const QPoint clockStored(1700, 700);
        const QPoint desktopStored(1700, 1000);
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false},
                              {"HoroluxWindowPosition", QJsonArray{clockStored.x(), clockStored.y()}},
                              {DesktopWorldClockInfo::desktopKey(), pinned(desktopStored)}}));
        QProcess &program = m_programs.start();
        QString clock, desktop;
        QVERIFY(waitUntil([&] { return !(clock = onlyWindowNamed("Tempelo PRO")).isEmpty(); }, stretched(30000)));
        QVERIFY(waitUntil([&] { return !(desktop = onlyWindowNamed("Tokyo")).isEmpty(); }, stretched(30000)));
        QRect seen;
        QVERIFY2(waitWhollyOn(clock, smaller, &seen), qPrintable("the clock: " + described(seen)));
        QVERIFY2(waitWhollyOn(desktop, smaller, &seen), qPrintable("the desktop clock: " + described(seen)));
        QCOMPARE(seen.topLeft(), QPoint(1700, 1080 - 200));
        CHECKED(tempelo_test::quit(program));
        QCOMPARE(storedPlace("Tempelo PRO"), clockStored);
        QCOMPARE(storedPlace("Tokyo"), desktopStored);
    }
};

TEMPELO_TEST_MAIN(TestScreenChanges)

} // namespace xtst_ScreenChanges

#include "xtst_ScreenChanges.moc"
