/*
 * Draws one city's card from a stored record. setClockInfo only keeps the record, showClockInfo
 * turns it into label texts, and paintEvent compares the zone's time with the sun times to choose
 * the ground, then gives labels and arrows an ink that reads on it. resizeEvent places the labels
 * at fixed offsets, and the arrows are drawn from those label positions, so moving a sun label
 * moves its arrow too.
 */
#include "worldclock/WorldClockTableCellView.h"

#include "platform/FontResolver.h"
#include "ui/controls/text/ElidedLabel.h"
#include "ui/theme/Ink.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

// Hands back the label it was given, so the constructor can create, name and set up each one
// inside its initializer list.
QLabel *makeLabel(QLabel *label, const char *name, int pixelSize, bool bold)
{
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// The small up or down arrow in front of the sunrise or sunset time.
void drawSunArrow(QPainter &painter, const QRect &label, bool up, const QColor &color)
{
    // The arrow spans 8 across, centred 8 left of the label, so it ends 4 short of the text.
    // resizeEvent indents the sunrise label by 14 to leave room for it.
    const QPointF c(label.left() - 8, label.center().y() + 0.5);
    QPainterPath arrow;
    if (up) {
        arrow.moveTo(c + QPointF(-4, 2));
        arrow.lineTo(c + QPointF(0, -3));
        arrow.lineTo(c + QPointF(4, 2));
    } else {
        arrow.moveTo(c + QPointF(-4, -2));
        arrow.lineTo(c + QPointF(0, 3));
        arrow.lineTo(c + QPointF(4, -2));
    }
    painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
}

} // namespace

WorldClockTableCellView::WorldClockTableCellView(QWidget *parent)
    : QWidget(parent),
      m_timeString(makeLabel(new QLabel(this), "timeString", 20, false)),
      // A city longer than its column ("Londonderry County Borough") ends
      // in "…", whole in its tool tip.
      m_cityName(makeLabel(new ElidedLabel(this), "cityName", 15, true)),
      m_sunsetString(makeLabel(new QLabel(this), "sunsetString", 12, false)),
      m_sunriseString(makeLabel(new QLabel(this), "sunriseString", 12, false)),
      m_dateString(makeLabel(new QLabel(this), "dateString", 12, false))
{
    setObjectName(QStringLiteral("clock"));
    m_timeString->setFont(timeFont());
    m_timeString->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setLabelsColor(m_dayStringsColor);
}

QFont WorldClockTableCellView::timeFont()
{
    if (std::optional<QFont> font = FontResolver::font(QStringLiteral("StintUltraCondensed-Regular"), 54))
        return *font;
    QFont system;
    system.setPixelSize(20);
    return system;
}

void WorldClockTableCellView::showClockInfo()
{
    if (!m_clockInfo)
        return;
    const ClockInfo &clock = *m_clockInfo;
    // The list always shows 24-hour digits; only the sun times follow the
    // world clocks' 12-hour setting.
    const ZoneTimeArithmetic::HourAndMinute now = ZoneTimeArithmetic::zoneHourAndMinute(clock.timeZone);
    m_timeString->setFont(timeFont());
    m_timeString->setText(QString::asprintf("%02d:%02d", now.hour, now.minute));
    m_cityName->setText(clock.clockCity);
    m_dateString->setText(ZoneTimeArithmetic::dateAsStringFromTimeZoneID(clock.timeZone));
    // A text that comes back empty also makes paintEvent leave out its arrow.
    const ZoneTimeArithmetic::SunTexts sun = ZoneTimeArithmetic::sunriseSunsetTexts(clock.timeZone, clock.longitude, clock.latitude);
    m_sunriseString->setText(sun.sunrise);
    m_sunsetString->setText(sun.sunset);
}

bool WorldClockTableCellView::isNightAt(ZoneTimeArithmetic::HourAndMinute now, ZoneTimeArithmetic::HourAndMinute sunrise,
                                        ZoneTimeArithmetic::HourAndMinute sunset)
{
    // The two tests cover the two sides of midnight: with the sun up from 06:30 to 20:15, 23:00
    // passes the first and 03:00 the second, while 20:15 itself passes neither.
    return now > sunset || now < sunrise;
}

bool WorldClockTableCellView::isNight() const
{
    if (!m_clockInfo)
        return false;
    const ClockInfo &clock = *m_clockInfo;
    // Works from the present time and freshly computed sun times, not from the label texts, which
    // may be older.
    return isNightAt(ZoneTimeArithmetic::zoneHourAndMinute(clock.timeZone),
                     ZoneTimeArithmetic::citySunriseTime(clock.timeZone, clock.longitude, clock.latitude),
                     ZoneTimeArithmetic::citySunsetTime(clock.timeZone, clock.longitude, clock.latitude));
}

void WorldClockTableCellView::setLabelsColor(const QColor &color)
{
    // Only a real change touches the palettes: a palette change repaints the
    // label, never this view, so painting cannot loop.
    for (QLabel *label : {m_timeString, m_cityName, m_sunsetString, m_sunriseString, m_dateString}) {
        if (label->palette().color(QPalette::WindowText) == color)
            continue;
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
}

void WorldClockTableCellView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_clockInfo)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QColor text;
    if (isNight()) {
        QPainterPath rounded;
        rounded.addRoundedRect(area, 5, 5);
        painter.fillPath(rounded, m_nightColor);
        // The night's card is see-through: its texts read on it as composed
        // over what lies beneath.
        const QColor under = Ink::groundUnder(this);
        // Each channel is mixed by the card's alpha. Over white, the default night colour at 0.5
        // gives about 0.54, 0.60 and 0.67, far lighter than the colour itself, so the ink has to
        // be chosen against the mix.
        const qreal a = m_nightColor.alphaF();
        const QColor card = QColor::fromRgbF(float(m_nightColor.redF() * a + under.redF() * (1 - a)),
                                             float(m_nightColor.greenF() * a + under.greenF() * (1 - a)),
                                             float(m_nightColor.blueF() * a + under.blueF() * (1 - a)));
        text = Ink::on(card, m_nightStringColor);
    } else {
        painter.fillRect(area, m_dayColor);
        text = Ink::on(m_dayColor, m_dayStringsColor);
    }
    setLabelsColor(text);
    if (!m_sunriseString->text().isEmpty())
        drawSunArrow(painter, m_sunriseString->geometry(), true, text);
    if (!m_sunsetString->text().isEmpty())
        drawSunArrow(painter, m_sunsetString->geometry(), false, text);
}

void WorldClockTableCellView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int left = 16;
    const int column = 132;
    // The digits get 16 to 128, which leaves 4 free before the text column at 132.
    m_timeString->setGeometry(left, 0, column - left - 4, h);
    const int textWidth = std::max(0, w - column - 12);
    // The three text lines are centred as a block of 58: a cell 76 high puts the city at 9, the
    // date at 30 and the sun times at 49. A cell lower than 58 starts them at the top edge.
    const int top = std::max(0, (h - 58) / 2);
    m_cityName->setGeometry(column, top, textWidth, 20);
    m_dateString->setGeometry(column, top + 21, textWidth, 16);
    m_sunriseString->setGeometry(column + 14, top + 40, 70, 16);
    // The sunset starts 100 into the column and takes the rest: 105 in a cell 349 wide, ending 12
    // short of the right edge like the texts above it.
    m_sunsetString->setGeometry(column + 14 + 86, top + 40, std::max(0, textWidth - 100), 16);
}
