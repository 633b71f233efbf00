/*
 * Draws an arrow and locks itself for a moment after use while a shared spinner turns. A mouse
 * release and triggerAction both lead to pauseWhileLoading, which shows the spinner, disables the
 * button and schedules reenable to undo both. Hover swaps the cell's colour between
 * m_highlightColor and m_arrowColor.
 */
#include "ui/buttons/TPArrowButton.h"

#include "ui/CustomizeObjects.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/OneShotTimer.h"
#include "ui/theme/TPInterfaceColors.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

TPArrowButton::TPArrowButton(QWidget *parent)
    : QAbstractButton(parent),
      m_arrowColor(TPInterfaceColors::sketchArrowsColor()),
      m_highlightColor(TPInterfaceColors::sketchArrowsHoverColor())
{
    setAttribute(Qt::WA_Hover);
    m_cell.setArrowColor(m_arrowColor);
    ButtonSupport::observe(this, InterfaceColorNotification::sketches, [this] { redrawSelf(); });
}

void TPArrowButton::setArrowColor(const QColor &color)
{
    // Holds until the next sketches notification, when redrawSelf takes the theme's colour again.
    m_arrowColor = color;
    m_cell.setArrowColor(color);
    update();
}

void TPArrowButton::redrawSelf()
{
    m_arrowColor = TPInterfaceColors::sketchArrowsColor();
    m_cell.setArrowColor(m_arrowColor);
    m_highlightColor = TPInterfaceColors::sketchArrowsHoverColor();
    update();
}

bool TPArrowButton::hasAction() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&QAbstractButton::clicked));
}

void TPArrowButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    m_cell.drawWithFrame(p, rect(), isDown());
}

void TPArrowButton::enterEvent(QEnterEvent *)
{
    m_cell.setArrowColor(m_highlightColor);
    update();
}

void TPArrowButton::leaveEvent(QEvent *)
{
    m_cell.setArrowColor(m_arrowColor);
    update();
}

void TPArrowButton::pauseWhileLoading()
{
    // The spinner is optional: with none set, the button still pauses and comes back.
    if (ProgressIndicator *spinner = CustomizeObjects::shared().backOrNextSketchLoader) {
        spinner->startAnimation();
        spinner->show();
    }
    setEnabled(false);
    OneShotTimer::schedule(this, 1100, [this] { reenable(); });
}

void TPArrowButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Read before the base class handles the release, which clears the down state. A press dragged
    // off the button is no longer down, so letting go there starts no pause.
    const bool wasPressed = isDown();
    QAbstractButton::mouseReleaseEvent(event);
    if (wasPressed && isEnabled() && event->button() == Qt::LeftButton)
        pauseWhileLoading();
}

void TPArrowButton::reenable()
{
    setEnabled(true);
    // Hidden and stopped, so a spinner never keeps turning out of sight.
    if (ProgressIndicator *spinner = CustomizeObjects::shared().backOrNextSketchLoader) {
        spinner->stopAnimation();
        spinner->hide();
    }
}

void TPArrowButton::triggerAction()
{
    // Without an action nothing loads, so the spinner is not shown at all.
    if (!isEnabled() || !hasAction())
        return;
    // Listeners run first, while the button is still enabled, in the same order as after a mouse
    // click.
    emit clicked(false);
    pauseWhileLoading();
}
