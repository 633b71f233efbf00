#include "platform/WindowVisibilityWatcher.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <cstdlib>

#ifdef TEMPELO_HAVE_XCB
#include <xcb/xcb.h>
#endif

struct WindowVisibilityWatcher::X11
{
#ifdef TEMPELO_HAVE_XCB
    xcb_connection_t *connection = nullptr;
    QSocketNotifier *notifier = nullptr;

    ~X11()
    {
        if (connection)
            xcb_disconnect(connection);
    }
#endif
};

WindowVisibilityWatcher::WindowVisibilityWatcher(QObject *parent) : QObject(parent), m_x(std::make_unique<X11>())
{
}

WindowVisibilityWatcher::~WindowVisibilityWatcher() = default;

void WindowVisibilityWatcher::watch(WId window)
{
    if (window == m_window)
        return;
    setObscured(false);
#ifdef TEMPELO_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (!m_x->connection) {
        // Our own connection: selecting events on it leaves Qt's own mask alone.
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        if (!c || xcb_connection_has_error(c)) {
            if (c)
                xcb_disconnect(c);
            return;
        }
        m_x->connection = c;
        m_x->notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
        connect(m_x->notifier, &QSocketNotifier::activated, this, &WindowVisibilityWatcher::readEvents);
    }
    xcb_connection_t *c = m_x->connection;
    const uint32_t none = XCB_EVENT_MASK_NO_EVENT, visibility = XCB_EVENT_MASK_VISIBILITY_CHANGE;
    if (m_window)
        xcb_change_window_attributes(c, xcb_window_t(m_window), XCB_CW_EVENT_MASK, &none);
    m_window = window;
    if (window)
        xcb_change_window_attributes(c, xcb_window_t(window), XCB_CW_EVENT_MASK, &visibility);
    xcb_flush(c);
#endif
}

void WindowVisibilityWatcher::readEvents()
{
#ifdef TEMPELO_HAVE_XCB
    xcb_connection_t *c = m_x->connection;
    if (xcb_connection_has_error(c)) {
        m_x->notifier->setEnabled(false);
        setObscured(false);
        return;
    }
    while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
        if ((event->response_type & 0x7f) == XCB_VISIBILITY_NOTIFY) {
            const auto *v = reinterpret_cast<const xcb_visibility_notify_event_t *>(event);
            if (v->window == xcb_window_t(m_window))
                setObscured(v->state == XCB_VISIBILITY_FULLY_OBSCURED);
        }
        std::free(event);
    }
#endif
}

void WindowVisibilityWatcher::setObscured(bool obscured)
{
    if (obscured == m_obscured)
        return;
    m_obscured = obscured;
    emit fullyObscuredChanged(obscured);
}
