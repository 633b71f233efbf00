/*
 * Pages on a click and then rests. A completed mouse click, a released Space and triggerAction
 * lead to pauseWhileLoading, which shows the shared spinner and schedules reenable to undo it 1.1
 * s later. Meanwhile m_paused makes hitButton and the key handlers turn input away, which matters
 * when the button stays enabled to keep its focus.
 */
#include "ui/buttons/ArrowButton.h"

#include "ui/CustomizeObjects.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/OneShotTimer.h"
#include "ui/theme/InterfaceColors.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

ArrowButton::ArrowButton(QWidget *parent)
    : QAbstractButton(parent),
      m_arrowColor(InterfaceColors::sketchArrowsColor()),
      m_highlightColor(InterfaceColors::sketchArrowsHoverColor())
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    m_cell.setArrowColor(m_arrowColor);
    ButtonSupport::observe(this, InterfaceColorNotification::sketches, [this] { redrawSelf(); });
}

void ArrowButton::setArrowColor(const QColor &color)
{
    // The resting colour is kept apart from the cell's, which the hover overwrites; leaveEvent
    // restores the cell from it.
    m_arrowColor = color;
    m_cell.setArrowColor(color);
    update();
}

void ArrowButton::redrawSelf()
{
    m_arrowColor = InterfaceColors::sketchArrowsColor();
    m_cell.setArrowColor(m_arrowColor);
    m_highlightColor = InterfaceColors::sketchArrowsHoverColor();
    update();
}

bool ArrowButton::hasAction() const
{
    // Counts only connections to clicked; a slot on pressed or released alone does not make an
    // action.
    return isSignalConnected(QMetaMethod::fromSignal(&QAbstractButton::clicked));
}

void ArrowButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    m_cell.drawWithFrame(p, rect(), isDown());
    FocusMark::drawIfFocused(p, this, 4);
}

void ArrowButton::enterEvent(QEnterEvent *)
{
    m_cell.setArrowColor(m_highlightColor);
    update();
}

void ArrowButton::leaveEvent(QEvent *)
{
    m_cell.setArrowColor(m_arrowColor);
    update();
}

void ArrowButton::pauseWhileLoading()
{
    if (ProgressIndicator *spinner = CustomizeObjects::shared().backOrNextSketchLoader) {
        spinner->startAnimation();
        spinner->show();
    }
    // Set before the focus test, since a focused button stays enabled and has only this flag to
    // hold it at rest.
    m_paused = true;
    // Disabled, a button with the focus would pass it on.
    if (!hasFocus())
        setEnabled(false);
    OneShotTimer::schedule(this, 1100, [this] { reenable(); });
}

bool ArrowButton::hitButton(const QPoint &pos) const
{
    // QAbstractButton asks this before it goes down, so a press during the pause never starts a
    // click.
    return !m_paused && QAbstractButton::hitButton(pos);
}

void ArrowButton::keyPressEvent(QKeyEvent *event)
{
    if (!m_paused && ButtonSupport::pressedByReturn(this, event))
        return;
    // Swallowed here, or the base would put the button down and the release would page again.
    if (m_paused && event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ArrowButton::keyReleaseEvent(QKeyEvent *event)
{
    // Read before the base handler, which clears the down state as it clicks. Down before and up
    // after means that this release completed a click; a Space pressed during the pause never got
    // it down.
    const bool wasPressed = isDown();
    QAbstractButton::keyReleaseEvent(event);
    if (wasPressed && !isDown() && !event->isAutoRepeat() && event->key() == Qt::Key_Space)
        pauseWhileLoading();
}

void ArrowButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = isDown();
    QAbstractButton::mouseReleaseEvent(event);
    // Dragged off the arrow, the button is no longer down, so letting go there starts no pause. If
    // the click's own slot disabled the button, none starts either.
    if (wasPressed && isEnabled() && event->button() == Qt::LeftButton)
        pauseWhileLoading();
}

void ArrowButton::reenable()
{
    m_paused = false;
    setEnabled(true);
    // Hidden and stopped, so a spinner never keeps turning out of sight.
    if (ProgressIndicator *spinner = CustomizeObjects::shared().backOrNextSketchLoader) {
        spinner->stopAnimation();
        spinner->hide();
    }
}

void ArrowButton::triggerAction()
{
    // Without an action nothing loads, so the spinner is not shown at all.
    if (!isEnabled() || m_paused || !hasAction())
        return;
    emit clicked(false);
    pauseWhileLoading();
}
