/*
 * Draws one knob by its status and reports presses on it to whoever listens. The pointer moves the
 * status only between inactive and hover; selected is set and cleared from outside through
 * setCurrentStatus. A press therefore changes nothing here by itself: the page control answers the
 * signal by setting the status of its knobs.
 */
#include "ui/controls/navigation/PageControlKnobView.h"

#include "core/ColorHelpers.h"
#include "ui/controls/navigation/PageControlView.h"
#include "ui/theme/Ink.h"

#include <QMouseEvent>
#include <QPainter>

PageControlKnobView::PageControlKnobView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
}

void PageControlKnobView::setCurrentStatus(Status s)
{
    m_status = s;
    update();
}

void PageControlKnobView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // A selected knob keeps its status under the pointer. The page control finds the selected page
    // by looking for that status, so overwriting it with hover would lose the selection.
    if (isEnabled() && m_status != Status::selected)
        setCurrentStatus(Status::hover);
}

void PageControlKnobView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (isEnabled() && m_status != Status::selected)
        setCurrentStatus(Status::inactive);
}

void PageControlKnobView::mousePressEvent(QMouseEvent *event)
{
    // Accepted for any button, so the press does not go on to the page control underneath.
    event->accept();
    emit pressed(this);
}

void PageControlKnobView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    const bool enabled = isEnabled();
    const QColor disabledText = palette().color(QPalette::Disabled, QPalette::WindowText);
    const qreal bw = circleBorderWidth;
    // The pen is centred on the outline, so half its width lies outside. At a width of 0.75 the
    // stroke ends 0.375 inside the widget's edge and is not clipped.
    const QRectF outline = r.adjusted(bw, bw, -bw, -bw);
    // A dot is a mark: its fill and outline stand out 3 : 1 from what the
    // page control lies on, and the chosen dot's centre from the dot's fill,
    // switched off too.
    QColor ground = Ink::groundUnder(this);
    // The control's background may be translucent, so it is laid over the ground before contrast
    // is measured.
    if (const auto *control = qobject_cast<const PageControlView *>(parentWidget()))
        ground = composedOver(control->viewBackgroundColor(), ground);
    const Ink::State state = enabled ? Ink::State::Normal : Ink::State::SwitchedOff;
    const QColor fill = Ink::on(ground, circleBackgroundColor, Ink::Kind::Mark, state);
    p.setBrush(fill);
    QColor stroke;
    switch (m_status) {
    case Status::hover:
        stroke = circleHoverBorderColor;
        break;
    case Status::inactive:
        stroke = enabled ? circleBorderColor : disabledText;
        break;
    case Status::selected:
        stroke = enabled ? circleSelectedBorderColor : disabledText;
        break;
    }
    // A pen of width 0 still draws a hairline in Qt, so no border needs NoPen.
    if (bw > 0)
        p.setPen(QPen(Ink::on(ground, stroke, Ink::Kind::Mark, state), bw));
    else
        p.setPen(Qt::NoPen);
    p.drawEllipse(outline);
    if (m_status == Status::selected) {
        // A percentage of the width taken off each side: 10 on a knob 20 wide is 2, leaving a dot
        // 16 across.
        const qreal inset = r.width() * circleInsetPercent / 100;
        p.setPen(Qt::NoPen);
        p.setBrush(Ink::on(fill, enabled ? circleSelectedColor : disabledText, Ink::Kind::Mark, state));
        p.drawEllipse(r.adjusted(inset, inset, -inset, -inset));
    }
}
