/*
 * Fills the area being repainted with one colour and decides by button which presses stop here.
 * Left and right are accepted; any other is ignored, so Qt offers it to the parent widget. Double
 * clicks follow the same rule.
 */
#include "ui/controls/views/OpaqueView.h"

#include <QMouseEvent>
#include <QPainter>

OpaqueView::OpaqueView(QWidget *parent) : QWidget(parent)
{
    // Moves arrive even with no button held.
    setMouseTracking(true);
}

OpaqueView::OpaqueView(const QRect &frame, QWidget *parent) : OpaqueView(parent)
{
    setGeometry(frame);
}

void OpaqueView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), m_backgroundColor);
}

void OpaqueView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        event->accept();
    else
        event->ignore();
}

void OpaqueView::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void OpaqueView::enterEvent(QEnterEvent *event)
{
    event->accept();
}

void OpaqueView::leaveEvent(QEvent *event)
{
    event->accept();
}
