/*
 * Shows one alarm as a list row and lets its check box switch the alarm on or off. setAlarm()
 * fills the row and keeps a copy of the alarm; a click on the box changes a second copy, stores it
 * through AlarmsController and puts the row back if storing fails. Colours come from palette() at
 * each use, so updateLabelColors() has to hand them out again when they change. Presses and double
 * clicks are only passed on as signals.
 */
#include "alarms/list/AlarmCellView.h"

#include "alarms/list/AlarmPictureView.h"
#include "alarms/AlarmsController.h"
#include "alarms/list/RoundCheckBoxAlarmButton.h"
#include "alarms/pictures/AlarmPictures.h"
#include "core/TimeTexts.h"
#include "ui/controls/ViewAlpha.h"
#include "ui/controls/text/ElidedLabel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
void setTextColor(QLabel *label, const QColor &color)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

QLabel *makeLabel(QLabel *label, int pixelSize, QFont::Weight weight)
{
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    // Names are free text: with plain text, one such as "<b>Gym</b>" shows as typed and isn't read
    // as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

AlarmCellView::AlarmCellView(RoundCheckBoxAlarmButton *stateButton, QWidget *parent)
    : QWidget(parent),
      m_picture(new AlarmPictureView(this)),
      m_alarmTime(makeLabel(new QLabel(this), 22, QFont::Light)),
      // A name or repeat longer than the row ends in "…", whole in its tip.
      m_alarmName(makeLabel(new ElidedLabel(this), 13, QFont::Normal)),
      m_alarmRepeat(makeLabel(new ElidedLabel(this), 11, QFont::Normal)),
      m_stateButton(stateButton)
{
    setObjectName(QStringLiteral("alarm"));
    // The button comes from the caller; from here the row is its parent and deletes it.
    m_stateButton->setParent(this);
    m_picture->setFixedSize(46, 46);
    m_stateButton->setFixedSize(22, 22);
    // An explicit minimum overrides the label's own size hint, so a long text can't force the row
    // wider.
    m_alarmName->setMinimumWidth(10);
    m_alarmRepeat->setMinimumWidth(10);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(12, 7, 14, 7);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    grid->addWidget(m_picture, 0, 0, 2, 1, Qt::AlignVCenter);
    grid->addWidget(m_alarmTime, 0, 1, 2, 1, Qt::AlignVCenter);
    grid->addWidget(m_alarmName, 0, 2, Qt::AlignBottom);
    grid->addWidget(m_alarmRepeat, 1, 2, Qt::AlignTop);
    grid->addWidget(m_stateButton, 0, 3, 2, 1, Qt::AlignVCenter);
    grid->setColumnStretch(2, 1);
    setFixedHeight(rowHeight);
    // clicked, unlike toggled, is not emitted by setChecked(), so filling the row or undoing a
    // failed change doesn't store anything again.
    connect(m_stateButton, &QAbstractButton::clicked, this, [this] { onOffButtonAction(); });
}

void AlarmCellView::setTime(int hour, int minute)
{
    m_time = {hour, minute};
    m_alarmTime->setText(QString::asprintf("%02d:%02d", hour, minute));
}

// The zeros are still used: a drawn clock shows 0:00 beside the dashes.
void AlarmCellView::setNoTime()
{
    m_time = {0, 0};
    m_alarmTime->setText(QStringLiteral("--:--"));
}

// An empty result tells showPicture() to draw a clock with the row's time instead of loading a
// file.
QString AlarmCellView::picturePath(const QString &imageName)
{
    if (imageName.isEmpty())
        return {};
    // A user's picture that is not a bare file name in the data folder names
    // no picture of ours: an empty frame, not the drawn clock.
    const QString path = AlarmPictures::pathFor(imageName);
    if (path.isEmpty() && AlarmPictures::isCustom(imageName))
        return QStringLiteral(":/AlarmImages/missing");
    return path;
}

// Returns nothing when the stored repeat value maps to no known mode, which setAlarm() reports as
// failure; missing times and dates get a text instead.
std::optional<QString> AlarmCellView::repeatText(const AlarmObject &alarm, const AlarmCalendar &calendar)
{
    const std::optional<RepeatMode> mode = AlarmRepeat::fromStored(alarm.repeatInterval);
    if (!mode)
        return std::nullopt;
    switch (*mode) {
    case RepeatMode::OneTime: {
        if (!alarm.hasValidTime())
            return QStringLiteral("No time");
        const QDateTime now = calendar.now();
        // Borrowing the current second makes the comparison go by minute: at 07:30:20 an alarm for
        // 07:30 becomes 07:30:20 and reads "Tomorrow", while at 07:29:59 it becomes 07:30:59 and
        // reads "Today".
        const QDateTime atTime = calendar.makeDate(calendar.year(now), calendar.month(now), calendar.day(now),
                                                   alarm.alarmTimeHour, alarm.alarmTimeMinute,
                                                   now.time().second());
        // The alarm's own minute has begun (its second at the latest is now):
        // it rings tomorrow.
        return atTime <= now ? QStringLiteral("Tomorrow") : QStringLiteral("Today");
    }
    case RepeatMode::Daily:
        return QStringLiteral("Every day");
    case RepeatMode::Weekly: {
        QString days = alarm.weekDaysToRepeat;
        return days.replace(QLatin1Char('|'), QStringLiteral(", "));
    }
    case RepeatMode::Monthly:
        return QStringLiteral("Monthly on %1").arg(alarm.monthDayToRepeat);
    case RepeatMode::SpecificDate:
        if (!alarm.specificDate || !alarm.specificDate->isValid())
            return QStringLiteral("No date");
        return calendar.locale().toString(calendar.local(*alarm.specificDate), QLocale::ShortFormat);
    case RepeatMode::SpecificInterval:
        return repeatIntervalText(int(alarm.specificIntervalHour), int(alarm.specificIntervalMinute));
    }
    return std::nullopt;
}

// On false the time, picture, name and check box are already filled, but the repeat text and text
// colours are left as they were. With no alarm kept, a later click fades the picture and stores
// nothing.
bool AlarmCellView::setAlarm(const AlarmObject &stored, const AlarmCalendar &calendar)
{
    m_imageName = stored.imageName;
    // A stored time that is no time of day reads as not set, never raw.
    if (stored.hasValidTime())
        setTime(int(stored.alarmTimeHour), int(stored.alarmTimeMinute));
    else
        setNoTime();
    // Needs m_imageName and the time set first, since it reads both.
    showPicture();
    m_alarmName->setText(stored.name.isEmpty() ? QStringLiteral("My alarm") : stored.name);
    setObjectName(stored.uuid);
    m_stateButton->setChecked(stored.isEnabled);
    // A row rebuilt after its check box stored a change (the page reloads on
    // every store) shows the picture as the check box left it.
    m_picture->alpha()->set(stored.isEnabled ? 1.0 : switchedOffPictureAlpha);
    const std::optional<QString> repeat = repeatText(stored, calendar);
    if (!repeat) {
        m_alarmObject.reset();
        return false;
    }
    m_alarmRepeat->setText(*repeat);
    applyTextColor(stored.isEnabled);
    m_alarmObject = stored;
    return true;
}

void AlarmCellView::showPicture()
{
    const Palette colours = palette();
    const QString path = picturePath(m_imageName);
    if (path.isEmpty())
        m_picture->showDrawnClock(colours.clockBody, colours.clockHands, m_time.first, m_time.second);
    else
        m_picture->showFile(path, colours.pictureBorder);
}

void AlarmCellView::applyTextColor(bool on)
{
    const Palette colours = palette();
    const QColor colour = on ? colours.activeText : colours.inactiveText;
    for (QLabel *label : {m_alarmRepeat, m_alarmName, m_alarmTime})
        setTextColor(label, colour);
}

// The button has already changed state when this runs, so isChecked() is the wanted state and its
// opposite is the one to restore.
void AlarmCellView::onOffButtonAction()
{
    const bool on = m_stateButton->isChecked();
    // Takes the target, not the current alpha: a click during a fade would otherwise restore a
    // half-faded value.
    const qreal before = m_picture->alpha()->target();
    m_picture->alpha()->animateTo(on ? 1.0 : switchedOffPictureAlpha);
    if (!m_alarmObject)
        return;
    // Changing a copy leaves m_alarmObject as last stored if the update fails.
    AlarmObject changed = *m_alarmObject;
    changed.isEnabled = on;
    QString error;
    // A stored change reloads the list, which may replace this row at once.
    const QPointer<AlarmCellView> self(this);
    const bool stored = AlarmsController::updateAlarm(changed, &error);
    // Once the row is gone its members are too, so nothing of it may be touched before this check.
    if (!self)
        return;
    if (!stored) {
        m_stateButton->setChecked(!on);
        m_picture->alpha()->animateTo(before);
        emit storeFailed(QStringLiteral("The alarm could not be saved: %1").arg(error));
        return;
    }
    m_alarmObject = changed;
    applyTextColor(on);
}

void AlarmCellView::updateLabelColors()
{
    updateCheckBoxColors();
    // An invalid colour stands for an unselected row, as in setSelected().
    m_stateButton->setFocusGround(m_selected ? palette().selection : QColor());
    showPicture();
    if (m_alarmObject)
        applyTextColor(m_stateButton->isChecked());
    update();
}

void AlarmCellView::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    m_stateButton->setFocusGround(selected ? palette().selection : QColor());
    update();
}

void AlarmCellView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Palette colours = palette();
    const QRectF r = rect();
    // The selection is filled first so that the separators stay visible on it.
    if (m_selected)
        p.fillRect(r, colours.selection);
    // The separators are hairline wedges along the row's top and bottom
    // edges, meeting the edge in the middle.
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // In a row 300 wide each wedge runs from x 10 to 280 with its tip at 150. It is at most 0.14
    // high, so it relies on antialiasing to show as a faint line.
    QPainterPath wedges;
    wedges.moveTo(x + 10, y + 0.14);
    wedges.lineTo(x + w - 20, y + 0.14);
    wedges.lineTo(x + w / 2, y);
    wedges.closeSubpath();
    wedges.moveTo(x + 10, y + h - 0.14);
    wedges.lineTo(x + w - 20, y + h - 0.14);
    wedges.lineTo(x + w / 2, y + h);
    wedges.closeSubpath();
    p.fillPath(wedges, colours.separator);
}

// The base call still uses the row after the signal, so a receiver of clicked must not delete it
// directly.
void AlarmCellView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked(this);
    QWidget::mousePressEvent(event);
}

void AlarmCellView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked(this);
        // QWidget's default double-click handler calls mousePressEvent(), which would emit clicked
        // a second time.
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}
