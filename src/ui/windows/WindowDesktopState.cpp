#include "ui/windows/WindowDesktopState.h"

#include "platform/X11WindowState.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

WindowDesktopState::WindowDesktopState(QWidget *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("desktopState"));
    window->installEventFilter(this);
}

WindowDesktopState &WindowDesktopState::of(QWidget *window)
{
    if (auto *state = const_cast<WindowDesktopState *>(find(window)))
        return *state;
    return *new WindowDesktopState(window);
}

const WindowDesktopState *WindowDesktopState::find(const QWidget *window)
{
    if (!window)
        return nullptr;
    for (QObject *child : window->children()) {
        if (auto *state = dynamic_cast<WindowDesktopState *>(child))
            return state;
    }
    return nullptr;
}

bool WindowDesktopState::mapped() const
{
    // Between its show event and the end of show() the window is visible to
    // Qt but not yet mapped; the filter below covers that stretch.
    return m_window->testAttribute(Qt::WA_WState_Created) && m_window->isVisible();
}

void WindowDesktopState::setStacking(WindowStacking stacking)
{
    m_stacking = stacking;
    Qt::WindowFlags flags = m_window->windowFlags() & ~(Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint);
    if (stacking == WindowStacking::Above)
        flags |= Qt::WindowStaysOnTopHint;
    else if (stacking == WindowStacking::Behind)
        flags |= Qt::WindowStaysOnBottomHint;
    if (flags == m_window->windowFlags())
        return;
    // Told to the native window in place: through QWidget::setWindowFlags
    // the window would be hidden, shown and made anew, and whatever keeps
    // its id (its shape, its visibility watch) would lose it. Qt still makes
    // a hidden window anew as it shows it next; the filter below holds
    // the state through that.
    if (QWindow *handle = m_window->windowHandle(); handle && m_window->testAttribute(Qt::WA_WState_Created)) {
        m_window->overrideWindowFlags(flags);
        handle->setFlags(flags);
        return;
    }
    m_window->setWindowFlags(flags);
}

void WindowDesktopState::setSkipsTaskbar(bool skip)
{
    if (skip == m_skipTaskbar)
        return;
    m_skipTaskbar = skip;
    if (mapped())
        X11WindowState::requestSkipTaskbar(m_window, skip);
}

void WindowDesktopState::setOnAllWorkspaces(bool on)
{
    if (on == m_allWorkspaces)
        return;
    m_allWorkspaces = on;
    if (mapped())
        X11WindowState::requestOnAllWorkspaces(m_window, on);
}

void WindowDesktopState::setDemandsAttention(bool on)
{
    if (on == m_demandsAttention)
        return;
    m_demandsAttention = on;
    if (mapped())
        X11WindowState::requestDemandsAttention(m_window, on);
}

bool WindowDesktopState::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || !m_window->isWindow())
        return false;
    // Most managers let their mark go as they give the window the keyboard;
    // jwm keeps it, on every workspace, until told. A native window made
    // again after that must not carry it anew either.
    if (event->type() == QEvent::WindowActivate && std::exchange(m_demandsAttention, false) && mapped())
        X11WindowState::requestDemandsAttention(m_window, false);
    if (event->type() != QEvent::Show)
        return false;
    // Sent with the native window made (perhaps just now) and before it is
    // mapped: what it carries now is what the manager reads as it maps it.
    X11WindowState::prepareForMap(m_window, m_skipTaskbar, m_allWorkspaces, m_demandsAttention);
    // New flags make Qt's X11 layer make the native window anew inside the
    // next show(), after this event, and map it at once: the states written
    // above went to the old one. Asked again once the window is mapped,
    // the manager sets them on whichever native window it has. Queued, the
    // requests leave after the map.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!mapped())
                return;
            if (m_skipTaskbar)
                X11WindowState::requestSkipTaskbar(m_window, true);
            if (m_allWorkspaces)
                X11WindowState::requestOnAllWorkspaces(m_window, true);
            if (m_demandsAttention)
                X11WindowState::requestDemandsAttention(m_window, true);
        },
        Qt::QueuedConnection);
    return false;
}
