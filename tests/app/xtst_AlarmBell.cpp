#include "ClockTypes.h"
#include "TestMain.h"
#include "X11Process.h"

#include "alarms/AlarmObject.h"
#include "alarms/AlarmStore.h"
#include "clocks/ClockFaces.h"
#include "clocks/face/AlarmIndicator.h"
#include "clocks/face/ClockFace.h"
#include "storage/ObjectDatabase.h"

#include <QFile>
#include <QSqlDatabase>

#include <memory>

namespace xtst_AlarmBell {

using tempelo_test::geometryOf;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::windowsNamed;

// The bell of every face that has one, in the real program under a window
// manager: the pointer resting on it opens the next alarms, and they stay
// open while the pointer is on the bell or the popover, until it leaves both.
class TestAlarmBell : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;

    // One daily alarm a few hours away, so every face shows its bell.
    static void seedAlarm()
    {
        ObjectDatabase::overrideResourceFolder(QStringLiteral(TEMPELO_BIN_DIR));
        QFile::remove(ObjectDatabase::filePath());
        QVERIFY(ObjectDatabase::installDefaultDatabase());
        {
            QSqlDatabase db = ObjectDatabase::openDatabase(QStringLiteral("seed-bell"), ObjectDatabase::filePath());
            AlarmObject a;
            a.name = QStringLiteral("Bell");
            const QTime at = QTime::currentTime().addSecs(3 * 3600);
            a.alarmTimeHour = at.hour();
            a.alarmTimeMinute = at.minute();
            a.repeatInterval = QStringLiteral("Daily");
            QVERIFY(AlarmStore::addOrUpdate(db, a));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed-bell"));
    }

    static void movePointer(const QPoint &to)
    {
        runTool("xdotool", {"mousemove", QString::number(to.x()), QString::number(to.y())});
    }

    static bool popoverOpen() { return !windowsNamed("alarmsHoverPopover").isEmpty(); }

    // Whether the popover stays open for `ms`, stretched for load. Staying is
    // nothing that can be waited for: a bounded watch, many times the tick
    // at which the program looks where the pointer is.
    static bool staysOpen(int ms)
    {
        return !tempelo_test::waitUntil([] { return !popoverOpen(); }, tempelo_test::stretched(ms));
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void hoverKeepsTheNextAlarmsOpen_data()
    {
        QTest::addColumn<int>("type");
        for (const tempelo_test::ClockTypeCase &t : tempelo_test::clockTypes()) {
            if (!ClockFaces::hasFace(t.type))
                continue;
            const std::unique_ptr<ClockFace> face(ClockFaces::makeFace(t.type));
            if (face && face->alarmIndicator())
                QTest::newRow(t.name) << int(t.type);
        }
    }
    void hoverKeepsTheNextAlarmsOpen()
    {
        QFETCH(int, type);
        const ClockTypeRow &row = clockTypeRow(ClockType(type));
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false},
                              {"kTPCurrentClockWindow", QString(row.windowIdentifier)}}));
        CHECKED(seedAlarm());
        QProcess &program = m_programs.start();
        QStringList clocks;
        QCOMPARE((clocks = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO"))).size(), 1);
        const QString clock = clocks.first();
        tempelo_test::moveWindow(clock, QPoint(600, 200));
        const QRect place(tempelo_test::clientOrigin(clock), geometryOf(clock).size());
        const std::unique_ptr<ClockFace> face(ClockFaces::makeFace(ClockType(type)));
        QVERIFY(face && face->alarmIndicator());
        const QPoint bell =
            place.topLeft() + face->alarmIndicator()->bellAreaFor(QSizeF(place.size())).center().toPoint();

        movePointer(place.topLeft() + QPoint(5, 5));
        // Pacing, not a wait for a result: the pointer comes onto the face
        // and then moves over it to the bell, as a hand does.
        QTest::qWait(200);
        movePointer(bell);
        QVERIFY2(tempelo_test::waitUntil(popoverOpen, tempelo_test::stretched(8000)), "the bell opened nothing");
        QVERIFY2(staysOpen(1500), "the popover closed while the pointer rested on the bell");
        tempelo_test::screenshotOf("alarmbell", row.name.data());

        // Over to the popover, through the face below the bell.
        const QRect popover = geometryOf(windowsNamed("alarmsHoverPopover").first());
        for (int step = 1; step <= 4; ++step)
            movePointer(bell + (popover.center() - bell) * step / 4);
        QVERIFY2(staysOpen(1000), "the popover closed under the pointer");

        // Away from both.
        movePointer(QPoint(20, 1060));
        QVERIFY2(tempelo_test::waitUntil([] { return !popoverOpen(); }, tempelo_test::stretched(3000)),
                 "the popover stayed open");
    }
};

TEMPELO_TEST_MAIN(TestAlarmBell)

} // namespace xtst_AlarmBell

#include "xtst_AlarmBell.moc"
