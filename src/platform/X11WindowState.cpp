#include "platform/X11WindowState.h"

#include "platform/X11Connection.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef TEMPELO_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>
#endif

namespace X11WindowState {

#ifdef TEMPELO_HAVE_XCB
namespace {

xcb_connection_t *connection()
{
    return X11Connection::application();
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    return X11Connection::atom(c, QByteArray(name));
}

// The native window the widget shows in now, made when it has none.
xcb_window_t nativeWindow(QWidget *window)
{
    const WId id = X11WindowState::currentNativeWindow(window);
    return xcb_window_t(id ? id : window->winId());
}

xcb_window_t rootOf(xcb_connection_t *c)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    return xcb_setup_roots_iterator(setup).data->root;
}

// Changes kept for a window that has no native window yet, made in order
// once it is about to be mapped: its native window exists then, made where
// the window was moved to. Made earlier, at the origin, a later move is only
// a request, and a manager may map the window where that request left it
// (XWayland's under weston keeps it at its own spot).
class StateOnShow : public QObject
{
public:
    // Whether a change to the window waits: it has no native window yet, or
    // changes kept from before it had one are still to be made.
    static bool waits(const QWidget *window)
    {
        return !window->testAttribute(Qt::WA_WState_Created) || pendingFor(window);
    }

    static void add(QWidget *window, std::function<void()> change)
    {
        StateOnShow *pending = pendingFor(window);
        if (!pending)
            pending = new StateOnShow(window);
        pending->m_changes.push_back(std::move(change));
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Sent before the window is mapped.
        if (event->type() == QEvent::Show && !m_changes.empty()) {
            const std::vector<std::function<void()>> changes = std::exchange(m_changes, {});
            for (const auto &change : changes)
                change();
            deleteLater();
        }
        return false;
    }

private:
    static StateOnShow *pendingFor(const QWidget *window)
    {
        for (QObject *child : window->children()) {
            auto *pending = dynamic_cast<StateOnShow *>(child);
            if (pending && !pending->m_changes.empty())
                return pending;
        }
        return nullptr;
    }

    explicit StateOnShow(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    std::vector<std::function<void()>> m_changes;
};

// A mapped window asks the window manager; an unmapped one carries the
// state in its property, which the manager reads when it maps the window.
void changeState(QWidget *window, const char *first, const char *second, bool on, bool mapped)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    const xcb_window_t id = nativeWindow(window);
    const xcb_atom_t netWmState = atom(c, "_NET_WM_STATE");
    const xcb_atom_t a1 = atom(c, first);
    const xcb_atom_t a2 = second ? atom(c, second) : xcb_atom_t(XCB_ATOM_NONE);
    if (mapped) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = netWmState;
        event.data.data32[0] = on ? 1 : 0;
        event.data.data32[1] = a1;
        event.data.data32[2] = a2;
        event.data.data32[3] = 1;
        xcb_send_event(c, 0, rootOf(c),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
    } else {
        std::vector<xcb_atom_t> atoms;
        const auto cookie = xcb_get_property(c, 0, id, netWmState, XCB_ATOM_ATOM, 0, 64);
        if (xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr)) {
            const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            atoms.assign(data, data + xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t)));
            std::free(reply);
        }
        for (const xcb_atom_t a : {a1, a2}) {
            if (a == XCB_ATOM_NONE)
                continue;
            std::erase(atoms, a);
            if (on)
                atoms.push_back(a);
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, netWmState, XCB_ATOM_ATOM, 32,
                            uint32_t(atoms.size()), atoms.data());
    }
    xcb_flush(c);
}

void changeState(QWidget *window, const char *first, const char *second, bool on)
{
    if (!connection() || !window)
        return;
    if (StateOnShow::waits(window)) {
        StateOnShow::add(window, [window, first, second, on] { changeState(window, first, second, on, false); });
        return;
    }
    changeState(window, first, second, on, window->isVisible());
}

} // namespace

bool available()
{
    return connection() != nullptr;
}

namespace {
constexpr uint32_t allDesktops = 0xFFFFFFFFu;

uint32_t currentDesktop(xcb_connection_t *c)
{
    uint32_t desktop = 0;
    const auto cookie = xcb_get_property(c, 0, rootOf(c), atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL, 0, 1);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr)) {
        if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
            desktop = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
        std::free(reply);
    }
    return desktop;
}

// Managers that place windows by desktop number read this one instead of
// the sticky state.
void putOnDesktop(QWidget *window, uint32_t desktop, bool mapped)
{
    xcb_connection_t *c = connection();
    const xcb_window_t id = nativeWindow(window);
    if (mapped) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = atom(c, "_NET_WM_DESKTOP");
        event.data.data32[0] = desktop;
        event.data.data32[1] = 1;
        xcb_send_event(c, 0, rootOf(c),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
    } else {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL,
                            32, 1, &desktop);
    }
    xcb_flush(c);
}

void putOnAllDesktops(QWidget *window, bool mapped)
{
    putOnDesktop(window, allDesktops, mapped);
}
} // namespace

void setOnAllWorkspaces(QWidget *window, bool on)
{
    changeState(window, "_NET_WM_STATE_STICKY", nullptr, on);
    if (!connection() || !window || !on)
        return;
    if (StateOnShow::waits(window))
        StateOnShow::add(window, [window] { putOnAllDesktops(window, false); });
    else
        putOnAllDesktops(window, window->isVisible());
}

void setSkipTaskbar(QWidget *window, bool skip)
{
    changeState(window, "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", skip);
}

void prepareForMap(QWidget *window, bool skipTaskbar, bool onAllWorkspaces, bool demandsAttention)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    changeState(window, "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", skipTaskbar, false);
    changeState(window, "_NET_WM_STATE_STICKY", nullptr, onAllWorkspaces, false);
    changeState(window, "_NET_WM_STATE_DEMANDS_ATTENTION", nullptr, demandsAttention, false);
    if (onAllWorkspaces)
        putOnAllDesktops(window, false);
    else
        xcb_delete_property(c, nativeWindow(window), atom(c, "_NET_WM_DESKTOP"));
    xcb_flush(c);
}

void requestSkipTaskbar(QWidget *window, bool skip)
{
    if (connection() && window)
        changeState(window, "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", skip, true);
}

void requestOnAllWorkspaces(QWidget *window, bool on)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    changeState(window, "_NET_WM_STATE_STICKY", nullptr, on, true);
    putOnDesktop(window, on ? allDesktops : currentDesktop(c), true);
}

void requestDemandsAttention(QWidget *window, bool on)
{
    if (connection() && window)
        changeState(window, "_NET_WM_STATE_DEMANDS_ATTENTION", nullptr, on, true);
}

void setPanelType(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    // Qt writes its own type when it makes the native window: replace it after.
    const xcb_window_t id = nativeWindow(window);
    const xcb_atom_t dock = atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    xcb_flush(c);
}

#else

bool available()
{
    return false;
}
void setOnAllWorkspaces(QWidget *, bool) {}
void setSkipTaskbar(QWidget *, bool) {}
void setPanelType(QWidget *) {}
void prepareForMap(QWidget *, bool, bool, bool) {}
void requestSkipTaskbar(QWidget *, bool) {}
void requestOnAllWorkspaces(QWidget *, bool) {}
void requestDemandsAttention(QWidget *, bool) {}

#endif

WId currentNativeWindow(const QWidget *window)
{
    const QWindow *handle = window ? window->windowHandle() : nullptr;
    if (handle && handle->handle())
        return handle->winId();
    return window ? window->internalWinId() : 0;
}

} // namespace X11WindowState
