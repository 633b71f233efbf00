/*
 * A frameless, translucent window that holds one clock face with an overlay of the same size above
 * it. A drag is one pressAt() followed by dragTo() calls, each of which moves the window, writes
 * the new position into its record and has the controller save the list.
 */
#include "worldclock/TPTRansparentWCWindow.h"

#include "worldclock/ClockFace.h"
#include "worldclock/DesktopWordlClockMoreInfoButton.h"
#include "worldclock/TPWorldClockDesktopController.h"

TPTRansparentWCWindow::TPTRansparentWCWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      m_face(new worldclock::ClockFace(this)),
      m_overlay(new DesktopWordlClockMoreInfoButton(this, this))
{
    setObjectName(QStringLiteral("desktopWorldClock"));
    setAttribute(Qt::WA_TranslucentBackground);
    const int side = TPWorldClockDesktopController::clockSize;
    setFixedSize(side, side);
    m_face->setGeometry(0, 0, side, side);
    m_overlay->setGeometry(0, 0, side, side);
    // The overlay must lie above the face to get the pointer first.
    m_overlay->raise();
}

void TPTRansparentWCWindow::setRelativeOrigin(const QPointF &origin)
{
    if (m_clockInfo)
        m_clockInfo->relativeOrigin = origin;
}

void TPTRansparentWCWindow::removeClock()
{
    if (m_clockInfo)
        TPWorldClockDesktopController::removeWorldClockWithIdentifier(m_clockInfo->identifier);
}

void TPTRansparentWCWindow::pressAt(const QPoint &globalPos)
{
    // Pressed at (510, 320) with the window at (500, 300), this keeps (10, 20); a drag to (530,
    // 320) then moves the window to (520, 300).
    m_grabOffset = globalPos - pos();
}

void TPTRansparentWCWindow::dragTo(const QPoint &globalPos)
{
    move(globalPos - m_grabOffset);
    if (m_clockInfo)
        m_clockInfo->relativeOrigin = pos();
    TPWorldClockDesktopController::updateLocations();
}

void TPTRansparentWCWindow::rightMouseDown(const QPoint &localPos)
{
    TPWorldClockDesktopController::presentInfo(this, mapToGlobal(localPos));
}
