#include "worldclock/TransparentWorldClockWindow.h"

#include "worldclock/ClockFace.h"
#include "worldclock/DesktopWorldClockMoreInfoButton.h"
#include "worldclock/WorldClockDesktopController.h"

#include "platform/X11WindowState.h"
#include "ui/buttons/KeyboardRows.h"
#include "ui/controls/windows/ContentShape.h"
#include "ui/controls/windows/WallpaperBackdrop.h"
#include "ui/windows/WindowManagerMoves.h"
#include "ui/windows/WindowPlacement.h"

#include <QKeyEvent>
#include <QPainter>

TransparentWorldClockWindow::TransparentWorldClockWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      m_face(new worldclock::ClockFace(this)),
      m_overlay(new DesktopWorldClockMoreInfoButton(this, this))
{
    setObjectName(QStringLiteral("desktopWorldClock"));
    setAttribute(Qt::WA_TranslucentBackground);
    // A clock left on the desktop is seldom the active window, yet its
    // badge's tip shows to the pointer resting on it.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    const int side = WorldClockDesktopController::clockSize;
    setFixedSize(side, side);
    m_face->setGeometry(0, 0, side, side);
    m_overlay->setGeometry(0, 0, side, side);
    m_overlay->raise();
    // Cut to the face while no compositor runs. Over a published wallpaper,
    // or the root's own background, it is cut to the dial and the badge
    // instead and paints that piece of the desktop beneath them, so its
    // translucent rim and ring show as they do over a compositor.
    m_shape = new ContentShape(this);
    m_shape->useBackdrop(new WallpaperBackdrop(this), [this](const QSize &pixels) { return shownArea(pixels); });
    // Moved through the window manager, the clock keeps its place as after a
    // drag; a move the screens turn out to have caused puts back the place
    // kept before it.
    auto *managerMoves = new WindowManagerMoves(this);
    connect(managerMoves, &WindowManagerMoves::moved, this, [this](const QPoint &origin) {
        if (m_clockInfo) {
            if (!m_originBeforeManagerMoves)
                m_originBeforeManagerMoves = m_clockInfo->relativeOrigin;
            m_clockInfo->relativeOrigin = origin;
        }
        WorldClockDesktopController::updateLocations();
    });
    connect(managerMoves, &WindowManagerMoves::withdrawn, this, [this] {
        if (m_clockInfo && m_originBeforeManagerMoves) {
            m_clockInfo->relativeOrigin = *m_originBeforeManagerMoves;
            WorldClockDesktopController::updateLocations();
        }
        m_originBeforeManagerMoves.reset();
    });
    connect(managerMoves, &WindowManagerMoves::confirmed, this, [this] { m_originBeforeManagerMoves.reset(); });
    // A clock on the desktop is no task of its own: no taskbar or pager entry.
    X11WindowState::setSkipTaskbar(this, true);
}

QRegion TransparentWorldClockWindow::shownArea(const QSize &pixels) const
{
    const qreal sx = width() > 0 ? qreal(pixels.width()) / width() : 1;
    const qreal sy = height() > 0 ? qreal(pixels.height()) / height() : 1;
    const auto inPixels = [sx, sy](const QRectF &r) {
        return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy).toAlignedRect();
    };
    // The dial the face draws, 4 points in from each side.
    QRegion area(inPixels(QRectF(rect()).adjusted(4, 4, -4, -4)), QRegion::Ellipse);
    if (m_overlay->isBadgeShown())
        area += inPixels(QRectF(DesktopWorldClockMoreInfoButton::badgeFrame()));
    return area;
}

void TransparentWorldClockWindow::paintEvent(QPaintEvent *)
{
    const QImage *ground = m_shape ? m_shape->backdrop() : nullptr;
    if (!ground)
        return;
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRectF(rect()), *ground);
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
    m_originBeforeManagerMoves.reset();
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
    // The arrows move the clock as a drag does, and store it the same way.
    if (const std::optional<QPoint> by = keyboardMove(event)) {
        event->accept();
        move(movedOnScreens(QRect(pos(), size()), *by, screenFrames()));
        m_originBeforeManagerMoves.reset();
        if (m_clockInfo)
            m_clockInfo->relativeOrigin = pos();
        WorldClockDesktopController::updateLocations();
        return;
    }
    if (event->key() == Qt::Key_Delete && KeyboardRows::isPlain(event)) {
        event->accept();
        removeClock();
        return;
    }
    QWidget::keyPressEvent(event);
}
