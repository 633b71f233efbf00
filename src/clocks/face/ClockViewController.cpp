#include "clocks/face/ClockViewController.h"

#include "platform/NotificationCenter.h"
#include "settings/ClockTypeSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

ClockViewController::ClockViewController(QWidget *window, ClockType type)
    : QObject(window), m_window(window), m_type(type)
{
}

void ClockViewController::viewWillAppear()
{
    if (m_observing)
        return;
    m_observing = true;
    NotificationCenter::defaultCenter().addObserver(this, QString(clockTypeRow(m_type).redrawBackground), [this](const Notification &) { updateSize(); });
}

void ClockViewController::viewWillDisappear()
{
    m_observing = false;
    NotificationCenter::defaultCenter().removeObserver(this, QString(clockTypeRow(m_type).redrawBackground));
}

int ClockViewController::sideFor(double clockSize, const QList<int> &heights)
{
    if (heights.isEmpty())
        return 0;
    const int m = *std::min_element(heights.begin(), heights.end());
    const double s = std::isfinite(clockSize) ? std::min(clockSize, 100.0) : 50;
    return std::max(1, int(std::lround(m / 100.0 * s - 40)));
}

int ClockViewController::sideOnScreens(ClockType type)
{
    QList<int> heights;
    for (const QScreen *s : QGuiApplication::screens())
        heights << s->geometry().height();
    return sideFor(ClockTypeSettings::clockSize(type), heights);
}

QRect ClockViewController::squareAround(const QPointF &centre, int side)
{
    return {int(std::lround(centre.x() - side / 2.0)), int(std::lround(centre.y() - side / 2.0)), side, side};
}

void ClockViewController::updateSize()
{
    const int side = sideOnScreens(m_type);
    if (side <= 0)
        return; // no screen: keep the frame as it is
    // A window standing anywhere but where it was last put has been moved
    // since (before it was shown, a move sends no event yet).
    const QRect g = m_window->geometry();
    if (g != m_placed)
        m_centre = QPointF(g.x() + g.width() / 2.0, g.y() + g.height() / 2.0);
    m_placed = squareAround(m_centre, side);
    if (m_placed != g)
        m_window->setGeometry(m_placed);
}
