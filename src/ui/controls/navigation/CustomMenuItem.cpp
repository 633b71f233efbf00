#include "ui/controls/navigation/CustomMenuItem.h"

#include "ui/buttons/AnimatedValue.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/KeyboardRows.h"
#include "ui/buttons/OneShotTimer.h"
#include "ui/buttons/PointerRest.h"

#include <QChildEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>
#include <cmath>

namespace {
CustomMenuItem::PointerSource &pointerSource()
{
    static CustomMenuItem::PointerSource source;
    return source;
}

QPoint pointerPosition()
{
    return pointerSource() ? pointerSource()() : QCursor::pos();
}
} // namespace

void CustomMenuItem::setPointerSource(PointerSource source)
{
    pointerSource() = std::move(source);
}

CustomMenuItem::CustomMenuItem(QWidget *parent)
    : QWidget(parent), m_slide(new QPropertyAnimation(this, "pos", this))
{
    // Clicks leave the focus where it was: only the keyboard lights a row so.
    setFocusPolicy(Qt::TabFocus);
    m_slide->setDuration(slideDurationMsec);
    m_slide->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_slide, &QAbstractAnimation::finished, this, [this] { m_sliding = false; });
}

void CustomMenuItem::setBackgroundColor(const QColor &c)
{
    m_backgroundColor = c;
    update();
}

void CustomMenuItem::setActiveColor(const QColor &c)
{
    m_activeColor = c;
    update();
}

void CustomMenuItem::setHoverColor(const QColor &c)
{
    m_hoverColor = c;
    update();
}

QColor CustomMenuItem::currentBackgroundColor() const
{
    return m_didMoveToRight ? m_activeColor : m_backgroundColor;
}

QPoint CustomMenuItem::slideTarget() const
{
    if (m_slide->state() == QAbstractAnimation::Running)
        return m_slide->endValue().toPoint();
    return pos();
}

void CustomMenuItem::updateInterface()
{
    if (!isVisible())
        return;
    if (!PointerRest::holds(this) && rect().contains(mapFromGlobal(pointerPosition())))
        mouseEntered();
    else
        mouseExited();
}

void CustomMenuItem::updateTrackingAreas()
{
    updateInterface();
}

void CustomMenuItem::mouseEntered()
{
    m_isHover = true;
    hoverChanged();
}

void CustomMenuItem::mouseExited()
{
    m_isHover = false;
    hoverChanged();
}

bool CustomMenuItem::isHighlighted() const
{
    return m_isHover || (hasFocus() && m_keyboardLit);
}

void CustomMenuItem::hoverChanged()
{
    if (isHighlighted() == m_didMoveToRight)
        return;
    m_didMoveToRight = isHighlighted();
    // Measured from where the row is heading, so a slide that reverses one
    // still running never drifts.
    const QPoint from = slideTarget();
    if (m_didMoveToRight) {
        m_slidDx = int(std::lround(m_hoverWidth));
        slideTo(from + QPoint(m_slidDx, 0));
    } else {
        slideTo(from - QPoint(m_slidDx, 0));
    }
    update();
    OneShotTimer::schedule(this, recheckDelayMsec, [this] { updateInterface(); });
}

void CustomMenuItem::slideTo(QPoint target)
{
    m_slide->stop();
    m_sliding = true;
    if (!AnimatedValue::animationsEnabled() || !isVisible()) {
        move(target);
        m_sliding = false;
        return;
    }
    m_slide->setStartValue(pos());
    m_slide->setEndValue(target);
    m_slide->start();
}

void CustomMenuItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), currentBackgroundColor());
    p.fillRect(QRectF(0, 0, barWidth, height()), m_hoverColor);
    // Inside the part of the row the panel still shows once it slid.
    if (m_keyboardLit)
        FocusMark::drawIfFocused(p, this, 4, QRectF(rect()).adjusted(barWidth, 1, -1 - m_didMoveToRight * m_slidDx, -1),
                                 {currentBackgroundColor(), {}});
}

void CustomMenuItem::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // Qt sends the pointer's coming to a switched-off row too: it stays unlit.
    if (PointerRest::holds(this) || !isEnabled())
        return;
    KeyboardRows::followPointer(this);
    mouseEntered();
}

void CustomMenuItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    mouseExited();
}

void CustomMenuItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    emit triggered();
}

void CustomMenuItem::mouseReleaseEvent(QMouseEvent *event)
{
    // Taken so the release reaches no panel below; the action went with the press.
    event->accept();
}

void CustomMenuItem::keyPressEvent(QKeyEvent *event)
{
    // A row holding an unseen focus acts on no key: Up or Down move on from
    // the row under the pointer, or light the first or the last row as in a
    // menu nothing is lit in; Return and Space light this row.
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (!m_keyboardLit && KeyboardRows::isPlain(event) && (arrow || KeyboardRows::choosesRow(event))) {
        event->accept();
        const QList<CustomMenuItem *> rows = KeyboardRows::rowsOf<CustomMenuItem>(parentWidget());
        CustomMenuItem *lit = this;
        if (arrow) {
            const auto hovered =
                std::find_if(rows.begin(), rows.end(), [](const CustomMenuItem *row) { return row->isHover(); });
            if (CustomMenuItem *next = KeyboardRows::along(rows, hovered == rows.end() ? nullptr : *hovered,
                                                           event->key()))
                lit = next;
        }
        lit->m_keyboardLit = true;
        if (arrow && rows.contains(lit))
            KeyboardRows::keysTakeTheLight(parentWidget(), rows, lit);
        else
            lit->setFocus(Qt::PopupFocusReason);
        lit->hoverChanged();
        lit->update();
        return;
    }
    if (KeyboardRows::choosesRow(event)) {
        event->accept();
        emit triggered();
        return;
    }
    if (KeyboardRows::step(this, event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CustomMenuItem::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason)
        m_keyboardLit = true;
    hoverChanged();
    update();
}

void CustomMenuItem::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // A window put behind keeps its lit row for when it comes back.
    if (event->reason() != Qt::ActiveWindowFocusReason)
        m_keyboardLit = false;
    hoverChanged();
    update();
}

void CustomMenuItem::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateTrackingAreas();
}

void CustomMenuItem::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (!m_sliding && isVisible())
        updateTrackingAreas();
}

void CustomMenuItem::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    if (event->added() && event->child()->isWidgetType())
        static_cast<QWidget *>(event->child())->setAttribute(Qt::WA_TransparentForMouseEvents);
}
