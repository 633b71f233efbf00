/*
 * Opens the popover of upcoming alarms, both over a clock face and as a bare view, and checks when
 * it closes, how it is laid out, which alarms it lists and how it words their dates. Alarms get in
 * either through the fixture or by appending to the global allAlarms list followed by an explicit
 * reschedule; the second way lets a test change the list behind the schedule's back. The fixture's
 * clock sets what counts as now, so the expected texts are fixed.
 */
#include "TestMain.h"

#include "../AlarmsFixture.h"

#include "alarms/list/NextAlarmsPopover.h"
#include "clocks/ClockFaces.h"
#include "clocks/face/AlarmIndicator.h"
#include "clocks/face/ClockFace.h"
#include "clocks/face/ClockWindow.h"
#include "core/ActiveAlarms.h"
#include "ui/Popover.h"
#include "ui/windows/AppWindows.h"

#include <QCursor>
#include <QLabel>
#include <QWheelEvent>

#include <memory>

namespace tst_NextAlarmsPopover {

namespace {
// A label's frame in the popover's own y-up design coordinates.
QRect designFrame(QWidget *view, const QString &name)
{
    // Labels are found by object name. A missing one gives a null rectangle, so the caller's
    // comparison fails instead of dereferencing null.
    auto *label = view->findChild<QLabel *>(name);
    if (!label)
        return {};
    const QRect g = label->geometry();
    // Qt measures y down from the top, the design up from the bottom. In a view 64 high, a label
    // 18 high at y 12 has its design y at 64 - 12 - 18 = 34.
    return {g.x(), view->height() - g.y() - g.height(), g.width(), g.height()};
}

// The fixture's clock, counting its readings: every next date computed
// reads it.
class CountingClock final : public Clock
{
public:
    // Keeps a reference to the inner clock, which must outlive this one.
    explicit CountingClock(const Clock &inner) : m_inner(inner) {}
    WallTime wallTime() const override
    {
        ++reads;
        return m_inner.wallTime();
    }
    // Steady time is passed through uncounted, as only wall time readings stand for computed
    // dates.
    std::int64_t steadyNanoseconds() const override { return m_inner.steadyNanoseconds(); }
    // Mutable because wallTime() is const and still has to count.
    mutable int reads = 0;

private:
    const Clock &m_inner;
};

QStringList popoverLines(QWidget *view)
{
    QStringList lines;
    // Lines that do not exist are skipped, so the result is as long as the number of lines shown.
    for (int k = 1; k <= NextAlarmsPopover::maxLines; ++k)
        if (auto *label = view->findChild<QLabel *>(QStringLiteral("line%1").arg(k)))
            lines << label->text();
    return lines;
}

QStringList upcomingNames(const QList<AlarmObject> &alarms)
{
    QStringList names;
    for (const AlarmObject &a : alarms)
        names << a.name;
    return names;
}
} // namespace

class TestNextAlarmsPopover : public QObject
{
    Q_OBJECT
    std::unique_ptr<AlarmsFixture> m_fixture;

private slots:
    // Qt Test calls init and cleanup around every data row, so each row starts with a fixture of
    // its own.
    void init() { m_fixture = std::make_unique<AlarmsFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // A pinch or Ctrl + wheel on the face while its bell's popover is open
    // closes the popover at once, though the pointer rests on the bell (it
    // points at where the bell was); the pointer leaving the bell for the
    // popover does not.
    void resizingTheFaceClosesItAtOnce_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("wheel");
        for (ClockType t : {ClockType::FantasyMinutes, ClockType::FantasySeconds, ClockType::Bend}) {
            const QLatin1String id = clockTypeRow(t).windowIdentifier;
            const QByteArray name(id.data(), id.size());
            QTest::newRow(name + " pinched") << int(t) << false;
            QTest::newRow(name + " Ctrl + wheel") << int(t) << true;
        }
    }
    void resizingTheFaceClosesItAtOnce()
    {
        QFETCH(int, type);
        QFETCH(bool, wheel);
        NextAlarmsPopover::install();
        hasActiveAlarms = true;
        // A failed QVERIFY returns from the function at once, so the globals are reset by a guard.
        // It is declared before the window and therefore runs after the window is destroyed.
        const auto reset = qScopeGuard([] {
            hasActiveAlarms = false;
            alarmsHoverPopover().close();
        });
        std::unique_ptr<ClockWindow> window(ClockFaces::makeWindow(ClockType(type)));
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ClockFace *face = window->face();
        QVERIFY(face && face->alarmIndicator());
        const QRectF bell = face->alarmIndicator()->bellAreaFor(QSizeF(face->size()));
        // Puts the real pointer on the bell, so that a close further down cannot be put down to
        // the pointer being elsewhere.
        QCursor::setPos(face->mapToGlobal(bell.center().toPoint()));
        showNextAlarmsPopover(face, bell);
        QVERIFY(alarmsHoverPopover().isShown());
        // The face saying the pointer left the bell, while it is still on
        // the bell or on its way to the popover, keeps it open.
        face->alarmIndicator()->pointerMoved(bell.center(), QSizeF(face->size()));
        face->alarmIndicator()->pointerLeft();
        QVERIFY(alarmsHoverPopover().isShown());
        if (wheel) {
            const QPointF at = window->mapFromGlobal(QCursor::pos());
            // One notch is 120 in angle delta. The position is given both in window and in global
            // coordinates, and Ctrl is held as a modifier of the event itself.
            QWheelEvent notch(at, QCursor::pos(), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window.get(), &notch);
        } else {
            window->pinch(0.1);
        }
        // Checked without waiting: the popover has to be closed by the time the wheel event or the
        // pinch returns.
        QVERIFY(!alarmsHoverPopover().isShown());
    }

    // Up to three lines, soonest first right under the title; disabled and
    // past alarms are not upcoming.
    void heightsAndPlaces_data()
    {
        // The height is 44 plus 20 for each line shown, so one alarm gives 64 and three give 104;
        // a fourth adds nothing.
        QTest::addColumn<int>("enabled");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("height");
        QTest::newRow("none") << 0 << "No active alarms:" << 44;
        QTest::newRow("one") << 1 << "Next alarm:" << 64;
        QTest::newRow("two") << 2 << "Next alarms:" << 84;
        QTest::newRow("three") << 3 << "Next alarms:" << 104;
        QTest::newRow("four: three shown") << 4 << "Next alarms:" << 104;
    }
    void heightsAndPlaces()
    {
        QFETCH(int, enabled);
        QFETCH(QString, title);
        QFETCH(int, height);
        // Added latest first, so list order is not date order.
        for (int i = enabled; i >= 1; --i)
            m_fixture->add(AlarmsFixture::alarm(QStringLiteral("a%1").arg(i), 10 + i, 0));
        // At 10:30 this one would come before a1 at 11:00, so if disabled alarms were listed it
        // would take the first line and the check of its text would fail.
        AlarmObject off = AlarmsFixture::alarm(QStringLiteral("off"), 10, 30);
        off.isEnabled = false;
        m_fixture->add(off);
        // A weekly alarm without days has no date.
        m_fixture->add(AlarmsFixture::alarm(QStringLiteral("no days"), 10, 45, QStringLiteral("Weekly")));

        std::unique_ptr<QWidget> view(NextAlarmsPopover::makeNextAlarmsViewController());
        QCOMPARE(view->size(), QSize(130, height));
        const int n = std::min(enabled, 3);
        // Each line lifts the title by 22 but the view grows by only 20, so the gap above the
        // title shrinks from 14 with no lines to 8 with three: 104 - 78 - 18.
        QCOMPARE(designFrame(view.get(), "title"), QRect(10, 22 * n + 12, 90, 18));
        QCOMPARE(view->findChild<QLabel *>("title")->text(), title);
        for (int k = 1; k <= n; ++k) {
            const QString line = QStringLiteral("line%1").arg(k);
            // The last line sits at 12 and earlier ones stack above it in steps of 22. With two
            // lines, line1 is at 34 and line2 at 12.
            QCOMPARE(designFrame(view.get(), line), QRect(20, 22 * (n - k) + 12, 110, 18));
            QCOMPARE(view->findChild<QLabel *>(line)->text(), QString::asprintf("Today at %02d:00", 10 + k));
        }
        // With four alarms n is 3, so this also proves that no line4 was made.
        QVERIFY(!view->findChild<QLabel *>(QStringLiteral("line%1").arg(n + 1)));
    }

    // A click on the bell with 10,000 alarms blocked the GUI for seconds:
    // the popover computed every alarm's next date. It now costs the same
    // for a few alarms as for many.
    void popoverCostDoesNotGrowWithTheAlarms()
    {
        int readsFor[2] = {0, 0};
        for (int round = 0; round < 2; ++round) {
            AlarmsController::clearAllAlarms();
            const int count = round == 0 ? 12 : 600;
            // The first five alarms ring at 11:00, 12:01, 13:02, 14:03 and 15:04, the others from
            // 17:00 on. Both rounds thus have the same soonest alarms and differ only in how many
            // follow.
            for (int i = 0; i < count; ++i)
                allAlarms << AlarmsFixture::alarm(QStringLiteral("a%1").arg(i), i < 5 ? 11 + i : 17 + i % 6, i % 60);
            // Rescheduling comes before the counting clock is installed, so its own readings,
            // which may grow with the list, stay out of the count.
            AlarmsController::rescheduleAllAlarms();
            CountingClock counting(m_fixture->clock);
            Clock::setCurrent(&counting);
            std::unique_ptr<QWidget> view(NextAlarmsPopover::makeNextAlarmsViewController());
            // The fixture's clock goes back before any check can return early, since the counting
            // clock is local to this round and must not stay current after it is gone.
            Clock::setCurrent(&m_fixture->clock);
            readsFor[round] = counting.reads;
            QCOMPARE(popoverLines(view.get()), (QStringList{"Today at 11:00", "Today at 12:01", "Today at 13:02"}));
        }
        QCOMPARE(readsFor[1], readsFor[0]);
    }

    // What the popover lists is what a walk of every alarm finds, whatever
    // happened since the last reschedule.
    void soonestFollowTheList_data()
    {
        // Each change is made after the reschedule and, apart from the calls to the controller,
        // without telling it. At 11:45, for instance, the 10:30 and 11:30 alarms have passed while
        // the schedule still dates from 10:00.
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing") << "nothing";
        QTest::newRow("the soonest passed, not yet rescheduled") << "time";
        QTest::newRow("one disabled in the list") << "disable";
        QTest::newRow("one added to the list") << "add";
        QTest::newRow("list emptied") << "clear";
        QTest::newRow("timers dropped") << "invalidate";
    }
    void soonestFollowTheList()
    {
        QFETCH(QString, change);
        for (int i = 0; i < 12; ++i)
            allAlarms << AlarmsFixture::alarm(QStringLiteral("a%1").arg(i), 10 + i, 30);
        AlarmsController::rescheduleAllAlarms();
        if (change == QLatin1String("time"))
            m_fixture->clock.setWall(QDateTime(AlarmsFixture::start().date(), QTime(11, 45), QTimeZone::utc()));
        else if (change == QLatin1String("disable"))
            allAlarms[1].isEnabled = false;
        else if (change == QLatin1String("add"))
            allAlarms << AlarmsFixture::alarm(QStringLiteral("soonest"), 10, 15);
        else if (change == QLatin1String("clear"))
            AlarmsController::clearAllAlarms();
        else if (change == QLatin1String("invalidate"))
            AlarmsController::invalidateAllAlarmTimers();

        // The short list must equal the start of the full one. The length is capped because
        // first() may not be asked for more elements than there are, as happens once the list has
        // been emptied.
        for (int count : {1, 3, 9})
            QCOMPARE(upcomingNames(AlarmsController::upcomingAlarms(count)),
                     upcomingNames(AlarmsController::upcomingAlarms().first(
                         std::min<qsizetype>(count, AlarmsController::upcomingAlarms().size()))));
    }

    // Now is Wednesday 5 March 2025, 10:00; weeks start on Sunday.
    void relativeTexts_data()
    {
        // The extra column holds a weekday, a day of the month or an ISO date, depending on the
        // repeat, and is empty where the repeat needs none.
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("text");
        QTest::newRow("later today") << "Daily" << 11 << 0 << "" << "Today at 11:00";
        // 06:05 has already passed at 10:00, so the next ring is on Thursday.
        QTest::newRow("tomorrow, two-digit hour") << "One time" << 6 << 5 << "" << "Tomorrow at 06:05";
        QTest::newRow("Friday this week") << "Weekly" << 9 << 0 << "fr" << "This week, Fr";
        // Tuesday the 4th is over, so the next is the 11th, in the week that starts on Sunday the
        // 9th. Friday the 7th still falls in the current week.
        QTest::newRow("Tuesday next week") << "Weekly" << 9 << 0 << "tu" << "Next week, Tu";
        QTest::newRow("later this month") << "Monthly" << 9 << 0 << "25" << "This month, 25";
        // 3 March has passed, which leaves 3 April, whereas the 25th is still ahead in March.
        QTest::newRow("3rd of next month") << "Monthly" << 9 << 0 << "3" << "Next month, 3";
        QTest::newRow("June: a later month") << "Specific date" << 9 << 0 << "2025-06-10"
                                             << NextAlarmsPopover::laterMonthsText();
    }
    void relativeTexts()
    {
        QFETCH(QString, repeat);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, extra);
        QFETCH(QString, text);
        AlarmObject a = AlarmsFixture::alarm(QStringLiteral("a"), hour, minute, repeat);
        if (repeat == QLatin1String("Weekly"))
            a.weekDaysToRepeat = extra;
        if (repeat == QLatin1String("Monthly"))
            a.monthDayToRepeat = extra.toInt();
        // The date is built in UTC with the row's own hour and minute.
        if (repeat == QLatin1String("Specific date"))
            a.specificDate = QDateTime(QDate::fromString(extra, Qt::ISODate), QTime(hour, minute), QTimeZone::utc());
        QCOMPARE(NextAlarmsPopover::relativeAlarmDateText(a), text);
    }
};

TEMPELO_TEST_MAIN(TestNextAlarmsPopover)

} // namespace tst_NextAlarmsPopover

#include "tst_NextAlarmsPopover.moc"
