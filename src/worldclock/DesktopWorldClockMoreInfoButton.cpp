/*
 * Turns pointer events over a desktop clock into calls on its window, and draws the close badge.
 * Entering starts a single-shot timer whose timeout shows the badge; leaving stops the timer and
 * hides the badge again. A press reaches the window as a right click, a removal or the start of a
 * drag, and moves with the left button held carry that drag on.
 */
#include "worldclock/DesktopWorldClockMoreInfoButton.h"

#include "worldclock/TransparentWorldClockWindow.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

DesktopWorldClockMoreInfoButton::DesktopWorldClockMoreInfoButton(TransparentWorldClockWindow *delegate, QWidget *parent)
    : QWidget(parent), m_delegate(delegate)
{
    setObjectName(QStringLiteral("moreInfoOverlay"));
    // Moves must arrive with no button held too, or the tip could not follow the pointer onto and
    // off the badge.
    setMouseTracking(true);
    m_timerToActivateButton.setSingleShot(true);
    m_timerToActivateButton.setInterval(showDelayMs);
    connect(&m_timerToActivateButton, &QTimer::timeout, this, &DesktopWorldClockMoreInfoButton::showClose);
}

void DesktopWorldClockMoreInfoButton::showClose()
{
    m_badgeShown = true;
    // The badge can appear under a resting pointer with no move event to follow, so the tip is set
    // from the cursor's present place.
    followTip(mapFromGlobal(QCursor::pos()));
    update(badgeFrame());
    if (m_delegate)
        m_delegate->overlayChanged();
}

void DesktopWorldClockMoreInfoButton::hideClose()
{
    // A timer left running would show the badge after the pointer has gone.
    m_timerToActivateButton.stop();
    m_badgeShown = false;
    setToolTip(QString());
    update(badgeFrame());
    if (m_delegate)
        m_delegate->overlayChanged();
}

void DesktopWorldClockMoreInfoButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_timerToActivateButton.start();
}

void DesktopWorldClockMoreInfoButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    hideClose();
}

void DesktopWorldClockMoreInfoButton::mousePressEvent(QMouseEvent *event)
{
    if (!m_delegate)
        return;
    if (event->button() == Qt::RightButton) {
        // mapTo() requires the window to be a parent, direct or not, of this overlay.
        m_delegate->rightMouseDown(mapTo(m_delegate, event->position().toPoint()));
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Tested before the drag, so a press on the badge never starts one. The whole square counts, x
    // 30 to 49 and y 15 to 34, corners outside the disc included.
    if (m_badgeShown && badgeFrame().contains(event->position().toPoint())) {
        m_delegate->removeClock();
        return;
    }
    // Global coordinates, because the overlay travels with the window and local ones would shift
    // during the drag.
    m_delegate->pressAt(event->globalPosition().toPoint());
}

void DesktopWorldClockMoreInfoButton::mouseMoveEvent(QMouseEvent *event)
{
    if (m_delegate && (event->buttons() & Qt::LeftButton))
        m_delegate->dragTo(event->globalPosition().toPoint());
    followTip(event->position().toPoint());
}

void DesktopWorldClockMoreInfoButton::followTip(const QPoint &at)
{
    // The tip names what the badge does, so it shows over the badge alone.
    setToolTip(m_badgeShown && badgeFrame().contains(at) ? tr("Remove the clock permanently") : QString());
}

void DesktopWorldClockMoreInfoButton::paintEvent(QPaintEvent *)
{
    if (!m_badgeShown)
        return;
    // A white disc with a dark cross, 15 points across, in the badge's frame.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(badgeFrame()).adjusted(2.5, 2.5, -2.5, -2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(disc);
    p.setPen(QPen(QColor(60, 60, 60), 1.6, Qt::SolidLine, Qt::RoundCap));
    // 4.5 off each side of the 15 point disc leaves a cross 6 points wide.
    const QRectF cross = disc.adjusted(4.5, 4.5, -4.5, -4.5);
    p.drawLine(cross.topLeft(), cross.bottomRight());
    p.drawLine(cross.topRight(), cross.bottomLeft());
}
