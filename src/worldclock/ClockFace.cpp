/*
 * Paints a world clock's dial and keeps a hands layer stretched over the whole widget. A new
 * record repaints the dial and is passed on to the layer. The day or night state picks the dial's
 * colours, while worldClockStyle picks the artwork, which ClockFaceKit draws. Minute updates are
 * handed straight to the layer.
 */
#include "worldclock/ClockFace.h"

#include "core/Globals.h"
#include "worldclock/ClockFaceKit.h"
#include "worldclock/WorldClockHandsLayer.h"
#include "worldclock/ZoneTimeArithmetic.h"

#include <QPainter>
#include <QResizeEvent>

namespace worldclock {

ClockFace::ClockFace(QWidget *parent) : QWidget(parent), m_hands(new WorldClockHandsLayer(this))
{
    m_hands->setGeometry(rect());
}

ClockFace::ClockFace(const ClockInfo &info, QWidget *parent) : ClockFace(parent)
{
    setClockInfo(info);
}

ClockFace::~ClockFace() = default;

void ClockFace::setClockInfo(const ClockInfo &info)
{
    m_clockInfo = info;
    update();
    // The layer gets the address of the member, not of the argument, so the pointer holds as long
    // as the face lives; a later record is copied into the same place.
    m_hands->setInfo(&m_clockInfo);
}

void ClockFace::setDayNightState(ClockState state)
{
    // An unchanged state ends here, so repeated calls neither schedule a repaint nor emit the
    // signal again.
    if (state == m_dayNightState)
        return;
    m_dayNightState = state;
    update();
    emit dayNightStateChanged(state);
}

void ClockFace::updateDayNightState()
{
    const ZoneTimeArithmetic::HourAndMinute now = ZoneTimeArithmetic::zoneHourAndMinute(m_clockInfo.timeZone);
    const auto sunrise = ZoneTimeArithmetic::citySunriseTime(m_clockInfo.timeZone, m_clockInfo.longitude, m_clockInfo.latitude);
    const auto sunset = ZoneTimeArithmetic::citySunsetTime(m_clockInfo.timeZone, m_clockInfo.longitude, m_clockInfo.latitude);
    setDayNightState(ZoneTimeArithmetic::isDaytime(now, sunrise, sunset) ? ClockState::day : ClockState::night);
    m_hands->update();
    // The setter above repaints only on a change; this covers an unchanged state, and Qt merges
    // the requests when both are made.
    update();
}

void ClockFace::startMinuteUpdates()
{
    m_hands->startRefresh();
}

void ClockFace::stopMinuteUpdates()
{
    m_hands->stopRefresh();
}

bool ClockFace::minuteUpdatesStarted() const
{
    return m_hands->refreshStarted();
}

void ClockFace::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_hands->setGeometry(rect());
}

void ClockFace::paintEvent(QPaintEvent *)
{
    const qreal w = width(), h = height();
    // The dial keeps 4 pixels free on each side, so at 8 or less its size, and the scale below,
    // would be zero or negative.
    if (w <= 8 || h <= 8)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF dial(4, 4, w - 8, h - 8);
    p.setClipRect(dial);
    p.translate(dial.topLeft());
    const bool night = m_dayNightState == ClockState::night;
    // Clean and Flat share the interface dial; anything else is the plain one.
    if (worldClockStyle == 1 || worldClockStyle == 2) {
        const QRectF frame(0, 0, dial.width(), dial.height());
        if (night)
            ClockFaceKit::drawDarkInterfaceWithFrame(p, frame, m_clockInfo.clockName, 2);
        else
            ClockFaceKit::drawWhiteInterfaceWithFrame(p, frame, m_clockInfo.clockName, 2);
        return;
    }
    // The plain dial's 300-unit canvas, y up.
    p.translate(0, dial.height());
    // With the origin moved to the bottom edge, the negative factor turns y upwards. A 150 pixel
    // face has a 142 pixel dial, so a canvas unit is 142 / 300, about 0.47 pixels.
    p.scale(dial.width() / ClockFaceKit::plainFaceCanvas.width(),
            -dial.height() / ClockFaceKit::plainFaceCanvas.height());
    if (night)
        ClockFaceKit::drawWCPlainFace(p, QColor::fromRgbF(0.086f, 0.196f, 0.337f, 0.85f),
                                      QColor::fromRgbF(1, 1, 1, 0.7f), Qt::white, m_clockInfo.clockName);
    else
        ClockFaceKit::drawWCPlainFace(p, QColor::fromRgbF(1, 1, 1, 0.85f),
                                      QColor::fromRgbF(0.208f, 0.247f, 0.275f, 1),
                                      QColor::fromRgbF(0.235f, 0.294f, 0.325f, 1), m_clockInfo.clockName);
}

} // namespace worldclock
