/*
 * Sizes the square clock window from the size setting and the lowest screen height, and places it
 * around a remembered centre. Between viewWillAppear() and viewWillDisappear() the background
 * notification triggers updateSize(), which uses the centre last taken by windowMoved().
 */
#include "clocks/analog/AnalogClockViewController.h"

#include "platform/NotificationCenter.h"
#include "settings/AnalogClockPreferences.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
const QString kRedrawBackground = QStringLiteral("notificationRedrawBackground03782");
}

AnalogClockViewController::AnalogClockViewController(QWidget *window)
    : QObject(window), m_window(window)
{
}

void AnalogClockViewController::viewWillAppear()
{
    // A second call would otherwise register the observer twice.
    if (m_observing)
        return;
    m_observing = true;
    NotificationCenter::defaultCenter().addObserver(this, kRedrawBackground, [this](const Notification &) { updateSize(); });
}

void AnalogClockViewController::viewWillDisappear()
{
    m_observing = false;
    NotificationCenter::defaultCenter().removeObserver(this, kRedrawBackground);
}

int AnalogClockViewController::sideFor(double clockSize, const QList<int> &heights)
{
    if (heights.isEmpty())
        return 0;
    const int m = *std::min_element(heights.begin(), heights.end());
    // On a lowest height of 1080, a size of 50 gives 10.8 * 50 - 40 = 500; a setting that is not
    // finite counts as 50.
    const double s = std::isfinite(clockSize) ? std::min(clockSize, 100.0) : 50;
    return std::max(1, int(std::lround(m / 100.0 * s - 40)));
}

QRect AnalogClockViewController::squareAround(const QPointF &centre, int side)
{
    return {int(std::lround(centre.x() - side / 2.0)), int(std::lround(centre.y() - side / 2.0)), side, side};
}

void AnalogClockViewController::windowMoved()
{
    const QRect g = m_window->geometry();
    m_centre = QPointF(g.x() + g.width() / 2.0, g.y() + g.height() / 2.0);
    m_haveCentre = true;
}

void AnalogClockViewController::updateSize()
{
    QList<int> heights;
    for (const QScreen *s : QGuiApplication::screens())
        heights << s->geometry().height();
    const int side = sideFor(AnalogClockPreferences::clockSize(), heights);
    if (side <= 0)
        return; // no screen: keep the frame as it is
    // With no move reported yet, the centre comes from the window's present frame.
    if (!m_haveCentre)
        windowMoved();
    // The centre is kept as a real number, so rounding never makes it creep.
    const QRect target = squareAround(m_centre, side);
    // An unchanged frame is not set again, which spares the window needless geometry requests.
    if (target != m_window->geometry())
        m_window->setGeometry(target);
}
