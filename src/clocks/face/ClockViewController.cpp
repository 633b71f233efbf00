#include "clocks/face/ClockViewController.h"

#include "platform/NotificationCenter.h"
#include "settings/ClockTypeSettings.h"
#include "ui/windows/WindowPlacement.h"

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
    // A size that is not a number gives no side: the window stays as it is.
    if (heights.isEmpty() || !std::isfinite(clockSize))
        return 0;
    const int m = *std::min_element(heights.begin(), heights.end());
    const double s = std::min(clockSize, 100.0);
    return std::max(1, int(std::lround(m / 100.0 * s - 40)));
}

QSize ClockViewController::sizeFor(ClockType type, double clockSize, const QList<int> &heights)
{
    if (heights.isEmpty())
        return {};
    if (type == ClockType::FantasySeconds || type == ClockType::FantasyMinutes) {
        // The fantasy windows take the margin off the screen first and are
        // not capped: (H - 40) / 100 x size, truncated.
        const int m = *std::min_element(heights.begin(), heights.end());
        const double e = (m - 40) / 100.0 * clockSize;
        if (!std::isfinite(e) || e < 1 || e > 100000)
            return {};
        return {int(e), int(e)};
    }
    if (type != ClockType::Digital) {
        const int side = sideFor(clockSize, heights);
        return {side, side};
    }
    const int m = *std::min_element(heights.begin(), heights.end());
    const double e = m / 100.0 * clockSize;
    // A size set elsewhere may be anything; only a window that can exist is made.
    if (!std::isfinite(e) || e < 3 || e > 100000)
        return {};
    const int width = int(e);
    return {width, width / 3};
}

QSize ClockViewController::sizeOnScreens(ClockType type)
{
    QList<int> heights;
    for (const QScreen *s : QGuiApplication::screens())
        heights << s->geometry().height();
    return sizeFor(type, ClockTypeSettings::clockSize(type), heights);
}

QSize ClockViewController::faceSize(ClockType type, int width)
{
    return type == ClockType::Digital ? QSize(width, width / 3) : QSize(width, width);
}

QRect ClockViewController::rectAround(const QPointF &centre, const QSize &size)
{
    return {int(std::lround(centre.x() - size.width() / 2.0)), int(std::lround(centre.y() - size.height() / 2.0)),
            size.width(), size.height()};
}

void ClockViewController::updateSize()
{
    const QSize size = sizeOnScreens(m_type);
    if (size.isEmpty())
        return; // no screen or no usable size: keep the frame as it is
    // A window standing anywhere but where it was last put has been moved
    // since (before it was shown, a move sends no event yet).
    const QRect g = m_window->geometry();
    if (g != m_placed)
        m_centre = QPointF(g.x() + g.width() / 2.0, g.y() + g.height() / 2.0);
    m_placed = rectAround(m_centre, size);
    // Grown, or its screen changed, a clock that fits stays wholly on it; the
    // centre is kept, so a clock shrunk again goes back where it was.
    m_placed.moveTopLeft(originOnScreens(m_placed, screenFrames()));
    if (m_placed != g)
        m_window->setGeometry(m_placed);
}
