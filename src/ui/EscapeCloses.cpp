/*
 * Filters the events of one widget and, once it has been shown, of the window around it, and calls
 * a close callback on a plain Escape press. The filter object is the widget's child, so it is
 * deleted along with it.
 */
#include "ui/EscapeCloses.h"

#include <QKeyEvent>
#include <QWidget>

namespace {
bool isPlainEscape(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_Escape &&
           (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier);
}
} // namespace

EscapeCloses::EscapeCloses(QWidget *inner, std::function<void()> close)
    : QObject(inner), m_inner(inner), m_close(std::move(close))
{
    inner->installEventFilter(this);
}

void EscapeCloses::watchWindow()
{
    QWidget *window = m_inner->window();
    // When inner is itself the window, the constructor's filter already covers it.
    if (window == m_inner || window == m_window)
        return;
    // After inner moves to another window, the former one must not go on closing it.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    window->installEventFilter(this);
}

void EscapeCloses::install(QWidget *inner, std::function<void()> close)
{
    new EscapeCloses(inner, std::move(close));
}

bool EscapeCloses::eventFilter(QObject *watched, QEvent *event)
{
    // The window is known once the panel shows in it.
    if (watched == m_inner && event->type() == QEvent::Show)
        watchWindow();
    // Escape reaching the outer window counts only while inner is visible.
    if (!isPlainEscape(event) || (watched != m_inner && !m_inner->isVisible()))
        return QObject::eventFilter(watched, event);
    event->accept();
    // A shortcut of the window is kept from the key; the press itself follows.
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
        m_close();
    // Repeats from a held key are consumed too, without closing again.
    return true;
}
