/*
 * Lays out a clock's facts as a heading, a grid of captions and values, and a centred row of
 * buttons. Showing a clock takes two calls in order: setClockInfo() stores a copy of the record,
 * and fillWorldClockInfo() computes the texts from that copy and writes them into the labels. The
 * Remove button works from the same copy, posting its identifier as a notification and changing
 * nothing here.
 */
#include "worldclock/WorldClockPopoverInfoController.h"

#include "core/Globals.h"
#include "core/Notifications.h"
#include "core/TimeTexts.h"
#include "platform/NotificationCenter.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/theme/Ink.h"
#include "worldclock/ZoneTimeArithmetic.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The popovers that show these facts are white.
QColor popoverInfoGround()
{
    return Qt::white;
}

// Both values go into one arg() call, so a percent sign in the rest of the sheet is not taken for
// a place marker.
QString popoverInfoSheet(const QColor &preferred, const QString &rest)
{
    return QStringLiteral("color: %1; background: transparent; %2")
        .arg(Ink::on(popoverInfoGround(), preferred).name(), rest);
}

QLabel *valueLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(popoverInfoSheet(QColor(0x2c, 0x33, 0x38), QStringLiteral("font-size: 13px;")));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel *captionLabel(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    // Quieter than the values, yet read as text.
    label->setStyleSheet(popoverInfoSheet(QColor(0x7a, 0x82, 0x88), QStringLiteral("font-size: 12px;")));
    return label;
}

} // namespace

// The widgets get this page as parent at once, but the button row has no owner until addLayout()
// below takes it in.
WorldClockPopoverInfoController::WorldClockPopoverInfoController(QWidget *parent)
    : QWidget(parent),
      m_city(new QLabel(this)),
      m_time(valueLabel(this, "timeTextField")),
      m_date(valueLabel(this, "dateTextField")),
      m_utc(valueLabel(this, "utcTimeTextField")),
      m_sunrise(valueLabel(this, "sunriseTimeTextField")),
      m_sunset(valueLabel(this, "sunsetTimeTextField")),
      m_remove(new SampleTextButton(this)),
      m_buttons(new QHBoxLayout)
{
    setObjectName(QStringLiteral("clockInfoDetails"));
    m_city->setObjectName(QStringLiteral("cityAndCountryTextField"));
    m_city->setStyleSheet(popoverInfoSheet(QColor(0x1d, 0x23, 0x27), QStringLiteral("font-size: 15px; font-weight: bold;")));
    m_city->setAlignment(Qt::AlignCenter);
    m_remove->setObjectName(QStringLiteral("removeCurrentClock"));
    m_remove->setTitle(QStringLiteral("Remove"));
    m_remove->setTextColor(QColor(0xd0, 0x3b, 0x2f));
    m_remove->setHoverTextColor(QColor(0xf0, 0x55, 0x45));
    m_remove->setFocusGround(popoverInfoGround());

    auto *facts = new QGridLayout;
    facts->setHorizontalSpacing(18);
    facts->setVerticalSpacing(4);
    const std::pair<QString, QLabel *> rows[] = {
        {QStringLiteral("Time"), m_time},       {QStringLiteral("Date"), m_date},
        {QStringLiteral("UTC"), m_utc},         {QStringLiteral("Sunrise"), m_sunrise},
        {QStringLiteral("Sunset"), m_sunset},
    };
    int row = 0;
    for (const auto &[caption, value] : rows) {
        facts->addWidget(captionLabel(this, caption), row, 0);
        facts->addWidget(value, row, 1);
        ++row;
    }

    // The stretches on both sides keep the buttons centred, however many addActionButton() puts
    // between them.
    m_buttons->addStretch(1);
    m_buttons->addWidget(m_remove);
    m_buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 10);
    layout->setSpacing(10);
    layout->addWidget(m_city);
    layout->addLayout(facts);
    layout->addLayout(m_buttons);
    setMinimumWidth(220);

    // The call goes through the virtual method, so a subclass changes what the button does by
    // overriding it.
    connect(m_remove, &SampleTextButton::actionSent, this, [this] { removeCurrentClock(); });
}

void WorldClockPopoverInfoController::addActionButton(SampleTextButton *button)
{
    // Inserting comes first: it makes the button a child of this page, and setTabOrder() needs
    // both widgets in one window. Remove starts at index 1, after the stretch, so adding A and
    // then B gives A, B, Remove.
    m_buttons->insertWidget(m_buttons->indexOf(m_remove), button);
    setTabOrder(button, m_remove);
}

SampleTextButton *WorldClockPopoverInfoController::firstActionButton() const
{
    for (int i = 0; i < m_buttons->count(); ++i) {
        // The stretches have no widget and fail the cast. isHidden() is asked rather than
        // isVisible(), so the answer is already right before the popover is shown.
        auto *button = qobject_cast<SampleTextButton *>(m_buttons->itemAt(i)->widget());
        if (button && !button->isHidden())
            return button;
    }
    return m_remove;
}

// The labels keep the former clock's texts until fillWorldClockInfo() runs, while Remove already
// acts on the new clock.
void WorldClockPopoverInfoController::setClockInfo(const ClockInfo &clock)
{
    m_clockInfo = clock;
}

QString WorldClockPopoverInfoController::cityAndRegionText(const ClockInfo &clock)
{
    // "America/Argentina/Buenos_Aires" gives "America"; a zone without a slash, such as "UTC", is
    // returned whole.
    const QString region = clock.timeZone.section(QLatin1Char('/'), 0, 0);
    if (clock.clockName.isEmpty())
        return region;
    return clock.clockName + QStringLiteral(", ") + region;
}

void WorldClockPopoverInfoController::fillWorldClockInfo()
{
    const ClockInfo &clock = m_clockInfo;
    m_city->setText(cityAndRegionText(clock));
    const ZoneTimeArithmetic::HourAndMinute now = ZoneTimeArithmetic::zoneHourAndMinute(clock.timeZone);
    // The format flag is read at filling, so a change of the setting shows only after the next
    // fill. The 24-hour form pads both parts: 7 and 5 give "07:05".
    m_time->setText(worldClockUses12HourFormat
                        ? amPmTimeString(now.hour, now.minute)
                        : QString::asprintf("%02d:%02d", now.hour, now.minute));
    m_date->setText(ZoneTimeArithmetic::dateAsStringFromTimeZoneID(clock.timeZone));
    m_utc->setText(ZoneTimeArithmetic::gmtDecaleAsStringForTimeZoneID(clock.timeZone));
    const ZoneTimeArithmetic::SunTexts sun = ZoneTimeArithmetic::sunriseSunsetTexts(clock.timeZone, clock.longitude, clock.latitude);
    m_sunrise->setText(sun.sunrise);
    m_sunset->setText(sun.sunset);
}

void WorldClockPopoverInfoController::removeCurrentClock()
{
    NotificationCenter::defaultCenter().post(worldClockNotificationRemovaClockForSpecificIdentifier32,
                                             m_clockInfo.identifier);
}
