#include "platform/X11WindowState.h"

#include "platform/X11Connection.h"

#include <QGuiApplication>
#include <QRect>
#include <QWidget>
#include <QWindow>

#ifdef TEMPELO_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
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
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    changeState(window, "_NET_WM_STATE_DEMANDS_ATTENTION", nullptr, on, true);
    if (on)
        return;
    // jwm answers no request to let the mark go; it reads it anew, and lets
    // it go, as the window's hints change. Written back without urgency.
    const xcb_window_t id = nativeWindow(window);
    const auto cookie = xcb_get_property(c, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9);
    std::vector<uint32_t> hints(9, 0);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr)) {
        const int length = std::min(9, xcb_get_property_value_length(reply) / int(sizeof(uint32_t)));
        if (reply->format == 32)
            std::copy_n(static_cast<const uint32_t *>(xcb_get_property_value(reply)), length, hints.begin());
        std::free(reply);
    }
    constexpr uint32_t urgency = 1u << 8;
    hints[0] &= ~urgency;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints.data());
    xcb_flush(c);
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

namespace {
// The window's ancestor that is a child of the root: its frame when a
// manager frames it.
xcb_window_t topLevelOf(xcb_connection_t *c, xcb_window_t window)
{
    for (int depth = 0; depth < 8; ++depth) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (!tree)
            return XCB_NONE;
        const xcb_window_t parent = tree->parent;
        const xcb_window_t root = tree->root;
        std::free(tree);
        if (parent == root || parent == XCB_NONE)
            return window;
        window = parent;
    }
    return XCB_NONE;
}

// Where a viewable window shows on the screen, and whether it is an
// override-redirect one.
struct ShownArea
{
    QRect area;
    bool overrideRedirect = false;
};

std::optional<ShownArea> shownArea(xcb_connection_t *c, xcb_window_t window)
{
    const auto attributesCookie = xcb_get_window_attributes(c, window);
    const auto geometryCookie = xcb_get_geometry(c, window);
    const auto placeCookie = xcb_translate_coordinates(c, window, rootOf(c), 0, 0);
    xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(c, attributesCookie, nullptr);
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, geometryCookie, nullptr);
    xcb_translate_coordinates_reply_t *place = xcb_translate_coordinates_reply(c, placeCookie, nullptr);
    std::optional<ShownArea> area;
    if (attributes && geometry && place && attributes->map_state == XCB_MAP_STATE_VIEWABLE
        && attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT)
        area = ShownArea{QRect(place->dst_x, place->dst_y, geometry->width, geometry->height),
                         bool(attributes->override_redirect)};
    std::free(attributes);
    std::free(geometry);
    std::free(place);
    return area;
}

std::vector<xcb_window_t> childrenOf(xcb_connection_t *c, xcb_window_t window)
{
    std::vector<xcb_window_t> children;
    if (xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr)) {
        const xcb_window_t *list = xcb_query_tree_children(tree);
        children.assign(list, list + xcb_query_tree_children_length(tree));
        std::free(tree);
    }
    return children;
}

// The windows the manager lists as its clients.
std::vector<xcb_window_t> managedWindows(xcb_connection_t *c)
{
    std::vector<xcb_window_t> managed;
    const auto cookie = xcb_get_property(c, 0, rootOf(c), atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr)) {
        if (reply->format == 32) {
            const auto *data = static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
            managed.assign(data, data + xcb_get_property_value_length(reply) / int(sizeof(xcb_window_t)));
        }
        std::free(reply);
    }
    return managed;
}

// Whether an override-redirect window is a manager's frame (fluxbox makes
// its frames so) rather than a menu or tooltip of a program's: it holds a
// window the manager lists, a level or two down.
bool holdsManagedWindow(xcb_connection_t *c, xcb_window_t window, const std::vector<xcb_window_t> &managed)
{
    const auto listed = [&managed](xcb_window_t w) { return std::find(managed.begin(), managed.end(), w) != managed.end(); };
    for (const xcb_window_t child : childrenOf(c, window)) {
        if (listed(child))
            return true;
        for (const xcb_window_t grandchild : childrenOf(c, child)) {
            if (listed(grandchild))
                return true;
        }
    }
    return false;
}

bool holdsManagedWindow(xcb_connection_t *c, xcb_window_t window)
{
    return holdsManagedWindow(c, window, managedWindows(c));
}

bool managerRuns(xcb_connection_t *c)
{
    const auto cookie =
        xcb_get_property(c, 0, rootOf(c), atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1);
    bool runs = false;
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr)) {
        runs = xcb_get_property_value_length(reply) >= 4;
        std::free(reply);
    }
    return runs;
}
} // namespace

QList<QList<WId>> windowsOverMiddle(const QList<QWidget *> &windows)
{
    QList<QList<WId>> over(windows.size());
    xcb_connection_t *c = connection();
    if (!c)
        return over;
    // The server's stacking of the root's children is what the screen
    // shows; a manager's list of its windows bottom to top may leave its
    // layers out (jwm's, fluxbox's). Asked all at once: a few round trips a
    // look, however many windows show.
    const std::vector<xcb_window_t> stacking = childrenOf(c, rootOf(c));
    std::vector<xcb_get_window_attributes_cookie_t> attributeCookies;
    std::vector<xcb_get_geometry_cookie_t> geometryCookies;
    for (const xcb_window_t w : stacking) {
        attributeCookies.push_back(xcb_get_window_attributes(c, w));
        geometryCookies.push_back(xcb_get_geometry(c, w));
    }
    struct Shown
    {
        QRect area;
        bool overrideRedirect = false;
    };
    std::vector<std::optional<Shown>> shown(stacking.size());
    for (size_t i = 0; i < stacking.size(); ++i) {
        xcb_get_window_attributes_reply_t *a = xcb_get_window_attributes_reply(c, attributeCookies[i], nullptr);
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, geometryCookies[i], nullptr);
        if (a && g && a->map_state == XCB_MAP_STATE_VIEWABLE && a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT)
            shown[i] = Shown{QRect(g->x, g->y, g->width, g->height), bool(a->override_redirect)};
        std::free(a);
        std::free(g);
    }
    // A manager's frame stands for the window it holds: the program's own
    // are told by theirs, found once and kept while the frame stands.
    static std::map<xcb_window_t, xcb_window_t> frameOf;
    std::map<xcb_window_t, WId> programFrames;
    const QWindowList programWindows = QGuiApplication::topLevelWindows();
    for (const QWindow *window : programWindows) {
        if (!window->isVisible() || !window->handle())
            continue;
        const auto id = xcb_window_t(window->winId());
        auto known = frameOf.find(id);
        if (known == frameOf.end() || std::find(stacking.begin(), stacking.end(), known->second) == stacking.end())
            known = frameOf.insert_or_assign(id, topLevelOf(c, id)).first;
        programFrames[known->second] = window->winId();
    }
    // Forgotten with the window.
    std::erase_if(frameOf, [&programWindows](const auto &known) {
        return std::none_of(programWindows.begin(), programWindows.end(), [&known](const QWindow *window) {
            return window->handle() && xcb_window_t(window->winId()) == known.first;
        });
    });
    std::map<xcb_window_t, bool> holdsManaged;
    for (qsizetype n = 0; n < windows.size(); ++n) {
        const QWidget *window = windows[n];
        const WId id = window ? currentNativeWindow(window) : 0;
        const auto frame = frameOf.find(xcb_window_t(id));
        if (!id || !window->isVisible() || frame == frameOf.end())
            continue;
        const auto at = std::find(stacking.begin(), stacking.end(), frame->second);
        if (at == stacking.end())
            continue;
        const std::optional<ShownArea> own = shownArea(c, xcb_window_t(id));
        if (!own)
            continue;
        const QPoint middle = own->area.center();
        for (auto i = size_t(at - stacking.begin()) + 1; i < stacking.size(); ++i) {
            if (!shown[i] || !shown[i]->area.contains(middle))
                continue;
            if (shown[i]->overrideRedirect) {
                auto managed = holdsManaged.find(stacking[i]);
                if (managed == holdsManaged.end())
                    managed = holdsManaged.emplace(stacking[i], holdsManagedWindow(c, stacking[i])).first;
                if (!managed->second)
                    continue;
            }
            const auto mine = programFrames.find(stacking[i]);
            over[n] << (mine != programFrames.end() ? mine->second : WId(stacking[i]));
        }
    }
    return over;
}

void requestActivation(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window || !window->isVisible())
        return;
    const xcb_window_t id = nativeWindow(window);
    if (!managerRuns(c)) {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c, id, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_flush(c);
        return;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = atom(c, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2;
    event.data.data32[1] = XCB_CURRENT_TIME;
    event.data.data32[2] = uint32_t(keyboardFocus());
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
}

void setStackedOver(QWidget *window, QWidget *owner)
{
    xcb_connection_t *c = connection();
    if (!c || !window || !currentNativeWindow(window))
        return;
    const xcb_window_t id = nativeWindow(window);
    const xcb_window_t ownerId = owner ? xcb_window_t(currentNativeWindow(owner)) : xcb_window_t(XCB_WINDOW_NONE);
    if (ownerId != XCB_WINDOW_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    else
        xcb_delete_property(c, id, XCB_ATOM_WM_TRANSIENT_FOR);
    xcb_flush(c);
}

bool noWindowHasKeyboard()
{
    xcb_connection_t *c = connection();
    if (!c)
        return false;
    const xcb_window_t root = rootOf(c);
    const xcb_window_t focus = xcb_window_t(keyboardFocus());
    if (!focus || focus == root)
        return true;
    if (!managerRuns(c))
        return false;
    // A manager keeps the focus on a window of its own while no window has
    // it; its _NET_ACTIVE_WINDOW may still name one just gone, so the
    // focus is what tells: within a client it lists, or its frame.
    const xcb_window_t top = topLevelOf(c, focus);
    if (top == XCB_WINDOW_NONE)
        return true;
    const std::vector<xcb_window_t> managed = managedWindows(c);
    return std::find(managed.begin(), managed.end(), top) == managed.end() && !holdsManagedWindow(c, top, managed);
}

WId keyboardFocus()
{
    xcb_connection_t *c = connection();
    if (!c)
        return 0;
    WId focus = 0;
    if (xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)) {
        // PointerRoot (1) and None (0) name no window.
        if (reply->focus > 1)
            focus = WId(reply->focus);
        std::free(reply);
    }
    return focus;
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
QList<QList<WId>> windowsOverMiddle(const QList<QWidget *> &windows)
{
    return QList<QList<WId>>(windows.size());
}
void requestActivation(QWidget *) {}
void setStackedOver(QWidget *, QWidget *) {}
bool noWindowHasKeyboard()
{
    return false;
}
WId keyboardFocus()
{
    return 0;
}

#endif

WId currentNativeWindow(const QWidget *window)
{
    const QWindow *handle = window ? window->windowHandle() : nullptr;
    if (handle && handle->handle())
        return handle->winId();
    return window ? window->internalWinId() : 0;
}

} // namespace X11WindowState
