#include "worldclock/TransparentWorldClockWindow.h"

#include "worldclock/ClockFace.h"
#include "worldclock/DesktopWorldClockMoreInfoButton.h"
#include "worldclock/WorldClockDesktopController.h"

#include "platform/X11WindowState.h"
#include "ui/buttons/KeyboardRows.h"
#include "ui/controls/windows/ContentShape.h"

#include <QKeyEvent>

TransparentWorldClockWindow::TransparentWorldClockWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      m_face(new worldclock::ClockFace(this)),
      m_overlay(new DesktopWorldClockMoreInfoButton(this, this))
{
    setObjectName(QStringLiteral("desktopWorldClock"));
    setAttribute(Qt::WA_TranslucentBackground);
    const int side = WorldClockDesktopController::clockSize;
    setFixedSize(side, side);
    m_face->setGeometry(0, 0, side, side);
    m_overlay->setGeometry(0, 0, side, side);
    m_overlay->raise();
    // Cut to the face while no compositor runs.
    m_shape = new ContentShape(this);
    // A clock on the desktop is no task of its own: no taskbar or pager entry.
    X11WindowState::setSkipTaskbar(this, true);
}

void TransparentWorldClockWindow::overlayChanged()
{
    if (m_shape)
        m_shape->updateSoon();
}

void TransparentWorldClockWindow::setRelativeOrigin(const QPointF &origin)
{
    if (m_clockInfo)
        m_clockInfo->relativeOrigin = origin;
}

void TransparentWorldClockWindow::removeClock()
{
    if (m_clockInfo)
        WorldClockDesktopController::removeWorldClockWithIdentifier(m_clockInfo->identifier);
}

void TransparentWorldClockWindow::pressAt(const QPoint &globalPos)
{
    m_grabOffset = globalPos - pos();
}

void TransparentWorldClockWindow::dragTo(const QPoint &globalPos)
{
    move(globalPos - m_grabOffset);
    if (m_clockInfo)
        m_clockInfo->relativeOrigin = pos();
    WorldClockDesktopController::updateLocations();
}

void TransparentWorldClockWindow::rightMouseDown(const QPoint &localPos)
{
    WorldClockDesktopController::presentInfo(this, mapToGlobal(localPos));
}

void TransparentWorldClockWindow::keyPressEvent(QKeyEvent *event)
{
    if (KeyboardRows::opensMenu(event)) {
        event->accept();
        rightMouseDown(rect().center());
        return;
    }
    if (event->key() == Qt::Key_Delete && KeyboardRows::isPlain(event)) {
        event->accept();
        removeClock();
        return;
    }
    QWidget::keyPressEvent(event);
}
