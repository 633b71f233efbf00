#include "ui/UnseenKeyGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>
#include <QWidget>

#include <utility>

UnseenKeyGuard::UnseenKeyGuard(QWidget *window, int momentMsec)
    : QObject(window), m_window(window), m_momentMsec(momentMsec)
{
    // Keys go to the focused control, not to the window: only the
    // application sees each of them before it does.
    qApp->installEventFilter(this);
}

UnseenKeyGuard *UnseenKeyGuard::install(QWidget *window, int momentMsec)
{
    return new UnseenKeyGuard(window, momentMsec);
}

bool UnseenKeyGuard::takesKeys() const
{
    return m_since.isValid() && m_since.elapsed() >= m_momentMsec;
}

void UnseenKeyGuard::arm()
{
    m_since.start();
}

bool UnseenKeyGuard::within(QObject *receiver) const
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    return widget && (widget == m_window || m_window->isAncestorOf(widget));
}

bool UnseenKeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Shown anew (a snooze over), it starts as it first did: a Space
        // pressed on Snooze before must not press it again.
        if (watched == m_window && !event->spontaneous()) {
            if (QWidget *focused = m_window->focusWidget(); focused && focused != m_window)
                focused->clearFocus();
            m_window->setFocus(Qt::OtherFocusReason);
            m_since.invalidate();
            m_shownAnew = true;
        }
        break;
    case QEvent::WindowActivate:
        if (watched == m_window) {
            arm();
            // The application may hand the focus to the control that had
            // it as the window last had the keyboard.
            if (std::exchange(m_shownAnew, false) && QApplication::focusWidget() != m_window)
                m_window->setFocus(Qt::OtherFocusReason);
        }
        break;
    case QEvent::WindowDeactivate:
        if (watched == m_window) {
            m_since.invalidate();
            m_heldKeys.clear();
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
        if (!within(watched))
            break;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys reach it without its being told it took the keyboard (a
        // grab): it has it from now on.
        if (!m_since.isValid())
            arm();
        if (!takesKeys()) {
            if (event->type() == QEvent::KeyPress)
                m_heldKeys.insert(key->key());
            else if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
                m_heldKeys.remove(key->key());
            event->accept();
            return true;
        }
        if (m_heldKeys.contains(key->key())) {
            if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
                m_heldKeys.remove(key->key());
            event->accept();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
