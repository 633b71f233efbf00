/*
 * Builds the popover that lists the next alarms, opens it beside the bell and decides when it
 * closes. Showing it puts a new view into the shared hover popover and remembers the bell's place
 * on the screen. Closing it either happens at once or starts a timer that checks the pointer until
 * it is outside the bell, the popover and the strip between them. The anchor and the timer are
 * static, one each for the whole program, to go with the one popover. The text of a line comes
 * from relativeAlarmDateText, which tries nearer periods before farther ones.
 */
#include "alarms/list/NextAlarmsPopover.h"

#include "alarms/AlarmsController.h"
#include "core/ActiveAlarms.h"
#include "ui/Popover.h"
#include "ui/windows/AppWindows.h"
#include "ui/theme/Ink.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

namespace {

constexpr qint64 weekSeconds = 604800;

// The English text is itself the lookup key, and translate returns it unchanged when there is no
// translation for it.
QString localized(const QString &text)
{
    return QCoreApplication::translate("Alarms", text.toUtf8().constData());
}

// The first day of the week that holds `date` in the calendar's zone, weeks
// starting on the locale's first day.
QDate weekStart(const QDateTime &date, const AlarmCalendar &calendar)
{
    const QDate day = calendar.local(date).date();
    const int first = int(calendar.locale().firstDayOfWeek());
    // Adding 7 keeps the remainder from going negative. For a Wednesday (3) in a locale whose week
    // starts on Sunday (7), (3 - 7 + 7) % 7 = 3 days back gives that Sunday; with Monday (1) first
    // it is 2 days.
    return day.addDays(-((day.dayOfWeek() - first + 7) % 7));
}

// The shortest week-day name ("Mo", "Tu"... in English).
QString shortestWeekDay(const QDateTime &date, const AlarmCalendar &calendar)
{
    const QDate day = calendar.local(date).date();
    return calendar.locale().dayName(day.dayOfWeek(), QLocale::ShortFormat).left(2);
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &frame, bool small)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // The popover is white whatever the style.
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none;")
                             .arg(Ink::on(Qt::white, QColor(0x55, 0x55, 0x55)).name()));
    if (small) {
        QFont font = label->font();
        font.setPixelSize(11);
        label->setFont(font);
    }
    label->setGeometry(frame);
    return label;
}

// The bell the open popover belongs to, on the screen.
QRect &nextAlarmsAnchor()
{
    // Outlives the show call, because the leave timer works out the hover region again at every
    // tick.
    static QRect anchor;
    return anchor;
}

// Where the pointer keeps the popover open: the bell, the popover and the
// strip between the two that the pointer crosses on its way.
QRegion nextAlarmsHoverRegion(const Popover &popover)
{
    const QRect anchor = nextAlarmsAnchor();
    const QRect shown = popover.geometry();
    // As wide as the bell and as high as both together: a bell from 100 to 120 and a popover from
    // 130 to 210 give a strip from 100 to 210, which covers the gap.
    const QRect between(QPoint(anchor.left(), std::min(anchor.top(), shown.top())),
                        QPoint(anchor.right(), std::max(anchor.bottom(), shown.bottom())));
    return QRegion(anchor.adjusted(-2, -2, 2, 2)) + QRegion(shown) + QRegion(between);
}

// Closes the popover once the pointer has left both the bell and the popover.
QTimer &nextAlarmsLeaveWatch()
{
    // The timer is a child of the popover and dies with it; the QPointer then turns null and the
    // next call makes a new one.
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(&alarmsHoverPopover());
        // The popover takes no pointer events that could tell when it is left, so the position is
        // polled ten times a second.
        timer->setInterval(100);
        QObject::connect(timer, &QTimer::timeout, [] {
            Popover &popover = alarmsHoverPopover();
            // A popover closed by other means also ends the polling here, at the next tick.
            if (!popover.isShown() || !nextAlarmsHoverRegion(popover).contains(QCursor::pos())) {
                nextAlarmsLeaveWatch().stop();
                if (popover.isShown())
                    popover.close();
            }
        });
    }
    return *timer;
}

} // namespace

QString NextAlarmsPopover::laterMonthsText()
{
    return QStringLiteral("In a later month");
}

QString NextAlarmsPopover::relativeAlarmDateText(const AlarmObject &alarm, const AlarmCalendar &calendar)
{
    // Each test recomputes the date, as the moment may move on between them.
    const auto next = [&] { return alarm.nextAlarmDate(calendar); };
    const auto hhmm = [&](const QDateTime &d) {
        return QString::asprintf("%02d:%02d", calendar.hour(d), calendar.minute(d));
    };
    // The first test that fits wins, so the order from near to far matters: a date tomorrow is
    // usually also in this week, yet must read as tomorrow. An alarm without a valid next date
    // fails every test and gets the text for later months.
    if (const QDateTime d = next(); d.isValid() && calendar.isToday(d))
        return localized(QStringLiteral("Today at ") + hhmm(d));
    if (const QDateTime d = next(); d.isValid() && calendar.isTomorrow(d))
        return localized(QStringLiteral("Tomorrow at ") + hhmm(d));
    if (const QDateTime d = next(); d.isValid() && calendar.isThisWeek(d))
        return localized(QStringLiteral("This week, ") + shortestWeekDay(d, calendar));
    if (const QDateTime d = next(); d.isValid()) {
        const QDateTime weekAhead = calendar.now().addSecs(weekSeconds);
        // Next week is the calendar week that holds the moment seven days from now. On Wednesday
        // the 10th that moment is the 17th, so with weeks from Monday the 15th to the 21st count.
        if (weekStart(d, calendar) == weekStart(weekAhead, calendar) && qAbs(weekAhead.secsTo(d)) < weekSeconds)
            return localized(QStringLiteral("Next week, ") + shortestWeekDay(d, calendar));
    }
    if (const QDateTime d = next(); d.isValid()) {
        const QDateTime now = calendar.now();
        // The year is compared too, or the same month a year later would pass as this one.
        if (calendar.month(d) == calendar.month(now) && calendar.year(d) == calendar.year(now))
            return localized(QStringLiteral("This month, ") + QString::number(calendar.day(d)));
    }
    if (const QDateTime d = next(); d.isValid()) {
        // Taking the year from monthAhead as well makes the turn of the year work: in December it
        // is January of the following year.
        const QDateTime monthAhead = calendar.addMonths(calendar.now(), 1);
        if (calendar.month(d) == calendar.month(monthAhead) && calendar.year(d) == calendar.year(monthAhead))
            return localized(QStringLiteral("Next month, ") + QString::number(calendar.day(d)));
    }
    return laterMonthsText();
}

QWidget *NextAlarmsPopover::makeNextAlarmsView(const QList<AlarmObject> &upcoming, const AlarmCalendar &calendar)
{
    const int n = int(std::min<qsizetype>(maxLines, upcoming.size()));
    const int height = heightFor(n);
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("nextAlarms"));
    view->setFixedSize(width, height);
    // Frames are designed y up; a label of height 18 at design y sits at
    // height - y - 18 on screen.
    const auto frame = [height](int x, int y, int w) { return QRect(x, height - y - 18, w, 18); };
    const QString title = n == 0   ? localized(QStringLiteral("No active alarms:"))
                          : n == 1 ? localized(QStringLiteral("Next alarm:"))
                                   : localized(QStringLiteral("Next alarms:"));
    // For two alarms the height is 84. The title has design y 56 and lands at 84 - 56 - 18 = 10 on
    // screen; the lines have 34 and 12 and land at 32 and 54, so the soonest alarm is on top.
    addLabel(view, QStringLiteral("title"), title, frame(10, 22 * n + 12, 90), false);
    for (int k = 1; k <= n; ++k)
        addLabel(view, QStringLiteral("line%1").arg(k), relativeAlarmDateText(upcoming.at(k - 1), calendar),
                 frame(20, 22 * (n - k) + 12, 110), true);
    return view;
}

QWidget *NextAlarmsPopover::makeNextAlarmsViewController()
{
    return makeNextAlarmsView(AlarmsController::upcomingAlarms(maxLines));
}

void NextAlarmsPopover::showNextAlarmsPopover(QWidget *view, const QRectF &rect)
{
    Popover &popover = alarmsHoverPopover();
    popover.setBackgroundColor(Qt::white);
    popover.setContentViewController(nullptr);
    popover.setContentViewController(makeNextAlarmsViewController());
    QWidget *content = popover.contentViewController();
    popover.setContentSize(content ? content->size() : QSize(width, 30));
    // With a view, rect is in that view's coordinates and is mapped to the screen; without one it
    // is taken as screen coordinates already. The hover region relies on this, since it is
    // compared with the global pointer position.
    const QRect anchor = view ? QRect(view->mapToGlobal(rect.topLeft().toPoint()), rect.size().toSize())
                              : rect.toRect();
    nextAlarmsAnchor() = anchor;
    // A watch left over from an earlier closing must not go on and close the popover now being
    // shown.
    nextAlarmsLeaveWatch().stop();
    popover.showRelativeToRect(anchor);
}

void NextAlarmsPopover::closeNextAlarmsPopover(PopoverClosing how)
{
    Popover &popover = alarmsHoverPopover();
    // Stopped whatever follows, so an immediate close leaves no timer running; only the branch for
    // a pointer still inside starts it again.
    nextAlarmsLeaveWatch().stop();
    if (!popover.isShown())
        return;
    // The bell says the pointer left it, on its way to the popover perhaps.
    if (how == PopoverClosing::OncePointerLeaves && nextAlarmsHoverRegion(popover).contains(QCursor::pos()))
        nextAlarmsLeaveWatch().start();
    else
        popover.close();
}

void NextAlarmsPopover::install()
{
    // Both are static functions, so the hooks depend on no object's lifetime.
    setNextAlarmsPopoverHandlers(&NextAlarmsPopover::showNextAlarmsPopover,
                                 &NextAlarmsPopover::closeNextAlarmsPopover);
}
