/*
 * Sets up a clear, frameless top-level widget, lets its background drag it and routes Escape,
 * Return and Tab. A left press is first offered to the window system; only when that declines do
 * the mouse handlers share m_dragging and the press positions to move the window themselves.
 * Return goes to a focused push button before a marked default button. The default button search
 * and the Tab order both pass over widgets that FocusMark::isSeen() rejects.
 */
#include "ui/controls/windows/TransparentWindowBase.h"

#include "ui/buttons/FocusMark.h"
#include "ui/controls/windows/ContentShape.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

TransparentWindowBase::TransparentWindowBase(const QRect &contentRect, int styleMask, bool movable, bool titleHidden,
                                             QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint), m_styleMask(styleMask),
      m_movable(movable), m_titleHidden(titleHidden)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    // The default empty rectangle is not valid and leaves the geometry to Qt.
    if (contentRect.isValid())
        setGeometry(contentRect);
    // Without a compositor the clear window would show black around its
    // rounded views: it is cut to what they draw.
    new ContentShape(this);
}

void TransparentWindowBase::mousePressEvent(QMouseEvent *event)
{
    if (!m_movable || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // Once the system takes the move, m_dragging stays false and later mouse events go to QWidget.
    if (QWindow *w = windowHandle(); w && w->startSystemMove())
        return;
    m_dragging = true;
    m_pressGlobal = event->globalPosition().toPoint();
    m_pressWindowPos = pos();
}

void TransparentWindowBase::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    // Measured from the press, not the last event: window at (400, 200), pressed at (500, 300),
    // pointer now at (520, 310) gives (420, 210).
    move(m_pressWindowPos + (event->globalPosition().toPoint() - m_pressGlobal));
}

void TransparentWindowBase::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    m_dragging = false;
}

namespace {
const char *const defaultButtonProperty = "tempeloDefaultButton";

bool isPlainKey(const QKeyEvent *event)
{
    // Enter on the numeric keypad carries KeypadModifier and must still count as plain.
    return event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
}
} // namespace

void TransparentWindowBase::setDefaultButton(QWidget *button, bool isDefault)
{
    // A dynamic property lets any widget carry the mark; one never marked reads as false.
    button->setProperty(defaultButtonProperty, isDefault);
}

bool TransparentWindowBase::isDefaultButton(const QWidget *button)
{
    return button->property(defaultButtonProperty).toBool();
}

bool TransparentWindowBase::pressDefaultButton(QWidget *within)
{
    for (QWidget *button : within->findChildren<QWidget *>()) {
        if (!isDefaultButton(button) || !button->isEnabled() || !FocusMark::isSeen(button))
            continue;
        // A widget that is no QAbstractButton is reached by name, so its click() must be a slot or
        // invokable.
        if (auto *plain = qobject_cast<QAbstractButton *>(button))
            plain->click();
        else
            QMetaObject::invokeMethod(button, "click");
        return true;
    }
    return false;
}

void TransparentWindowBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A focus chosen before showing is kept.
    if (!focusWidget())
        setFocus(Qt::OtherFocusReason);
}

void TransparentWindowBase::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && isPlainKey(event) && m_closesOnEscape) {
        event->accept();
        close();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isPlainKey(event)) {
        // A push button the user tabbed to answers Return itself, as in a
        // dialog; a push button outside one leaves the key to its window.
        if (auto *focused = qobject_cast<QPushButton *>(focusWidget()); focused && focused->isEnabled()) {
            event->accept();
            focused->click();
            return;
        }
        if (pressDefaultButton(this)) {
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

// Walks the focus chain once around from the current widget. When no other stop qualifies it
// returns false and the focus stays where it was.
bool TransparentWindowBase::focusNextPrevChild(bool next)
{
    QWidget *current = focusWidget() ? focusWidget() : this;
    for (QWidget *w = next ? current->nextInFocusChain() : current->previousInFocusChain(); w != current;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // The chain runs through the window itself, and a widget with a focus proxy would hand the
        // focus on.
        if (w == this || w->window() != this || w->focusProxy() || !w->isEnabled())
            continue;
        // TabFocus is one bit of the policy: StrongFocus contains it, ClickFocus does not.
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !FocusMark::isSeen(w))
            continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}
