#pragma once

// Looks at the test's X display over a connection of its own: the window
// tree, and who owns a manager selection. xdotool and xwininfo give up on
// the whole walk when one window goes away under them (an X error ends
// them), and a program that moves its items between tray and strip makes and
// destroys windows all the time; here a vanished window is only left out.

#include "X11Atoms.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tempelo_test {

struct X11Window
{
    xcb_window_t id = XCB_NONE;
    QString name;        // _NET_WM_NAME, else WM_NAME
    QString instance;    // WM_CLASS
    QString className;
    QRect geometry;      // inside the border, in root coordinates
    bool viewable = false;
};

namespace x11_detail {

struct Disconnect
{
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

inline Connection connect()
{
    Connection c(xcb_connect(nullptr, nullptr));
    return xcb_connection_has_error(c.get()) ? Connection() : std::move(c);
}

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply *reply)
{
    return {reply, &std::free};
}

inline QByteArray propertyBytes(xcb_get_property_reply_t *reply)
{
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                      xcb_get_property_value_length(reply));
}

} // namespace x11_detail

// Every window below the root, parents before children. The requests of one
// level go out together, so a walk costs a few round trips, not one a window.
inline QList<X11Window> windowTree()
{
    using namespace x11_detail;
    QList<X11Window> all;
    const Connection c = connect();
    if (!c)
        return all;
    xcb_connection_t *x = c.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t netName = x11Atom(x, "_NET_WM_NAME");
    const xcb_atom_t utf8 = x11Atom(x, "UTF8_STRING");

    struct Parent
    {
        xcb_window_t id;
        QPoint inner;
    };
    std::vector<Parent> level{{root, QPoint(0, 0)}};
    while (!level.empty()) {
        std::vector<xcb_query_tree_cookie_t> trees;
        for (const Parent &p : level)
            trees.push_back(xcb_query_tree(x, p.id));
        struct Child
        {
            xcb_window_t id;
            QPoint parentInner;
        };
        std::vector<Child> children;
        for (std::size_t i = 0; i < level.size(); ++i) {
            const auto tree = owned(xcb_query_tree_reply(x, trees[i], nullptr));
            if (!tree)
                continue; // gone
            const xcb_window_t *ids = xcb_query_tree_children(tree.get());
            for (int k = 0; k < xcb_query_tree_children_length(tree.get()); ++k)
                children.push_back({ids[k], level[i].inner});
        }
        struct Requests
        {
            xcb_get_geometry_cookie_t geometry;
            xcb_get_window_attributes_cookie_t attributes;
            xcb_get_property_cookie_t netName, name, wmClass;
        };
        std::vector<Requests> requests;
        for (const Child &child : children)
            requests.push_back({xcb_get_geometry(x, child.id), xcb_get_window_attributes(x, child.id),
                                xcb_get_property(x, 0, child.id, netName, utf8, 0, 1024),
                                xcb_get_property(x, 0, child.id, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 1024),
                                xcb_get_property(x, 0, child.id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 1024)});
        std::vector<Parent> next;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const auto geometry = owned(xcb_get_geometry_reply(x, requests[i].geometry, nullptr));
            const auto attributes = owned(xcb_get_window_attributes_reply(x, requests[i].attributes, nullptr));
            const auto wmNetName = owned(xcb_get_property_reply(x, requests[i].netName, nullptr));
            const auto wmName = owned(xcb_get_property_reply(x, requests[i].name, nullptr));
            const auto wmClass = owned(xcb_get_property_reply(x, requests[i].wmClass, nullptr));
            if (!geometry || !attributes)
                continue; // gone between the walk's steps
            X11Window w;
            w.id = children[i].id;
            const QPoint inner = children[i].parentInner + QPoint(geometry->x, geometry->y)
                                 + QPoint(geometry->border_width, geometry->border_width);
            w.geometry = QRect(inner, QSize(geometry->width, geometry->height));
            w.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            const QByteArray net = propertyBytes(wmNetName.get());
            w.name = QString::fromUtf8(net.isEmpty() ? propertyBytes(wmName.get()) : net);
            const QList<QByteArray> cls = propertyBytes(wmClass.get()).split('\0');
            w.instance = QString::fromUtf8(cls.value(0));
            w.className = QString::fromUtf8(cls.value(1));
            all.append(w);
            next.push_back({w.id, inner});
        }
        level = std::move(next);
    }
    return all;
}

// The window that owns `selection` (WM_S0, _NET_SYSTEM_TRAY_S0, ...); none
// when nobody does or the display cannot be reached.
inline xcb_window_t selectionOwner(const char *selection)
{
    using namespace x11_detail;
    const Connection c = connect();
    if (!c)
        return XCB_NONE;
    const auto reply = owned(
        xcb_get_selection_owner_reply(c.get(), xcb_get_selection_owner(c.get(), x11Atom(c.get(), selection)), nullptr));
    return reply ? reply->owner : xcb_window_t(XCB_NONE);
}

// A window-valued property of the root window; none when it is not set.
inline xcb_window_t rootWindowProperty(const char *property)
{
    using namespace x11_detail;
    const Connection c = connect();
    if (!c)
        return XCB_NONE;
    xcb_connection_t *x = c.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto reply = owned(xcb_get_property_reply(
        x, xcb_get_property(x, 0, root, x11Atom(x, property), XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

// Where a window stands on the screen as the X server has it, with the
// frame its window manager put round it (title bar and borders, as the
// manager tells them in _NET_FRAME_EXTENTS; none for a window it does not
// frame). Empty when the window is gone; `framed` tells whether the manager
// has said what frame it put round it.
inline QRect framedPlaceOf(xcb_window_t window, bool *framed = nullptr)
{
    using namespace x11_detail;
    const Connection c = connect();
    if (!c)
        return {};
    xcb_connection_t *x = c.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto geometry = owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    const auto origin =
        owned(xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, window, root, 0, 0), nullptr));
    const auto extents = owned(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, x11Atom(x, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!geometry || !origin)
        return {};
    QRect place(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    const bool told = extents && extents->format == 32 && xcb_get_property_value_length(extents.get()) >= 16;
    if (framed)
        *framed = told;
    if (told) {
        // Left, right, top, bottom.
        const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(extents.get()));
        place.adjust(-int(v[0]), -int(v[2]), int(v[1]), int(v[3]));
    }
    return place;
}

// A window-list property of the root window (_NET_CLIENT_LIST_STACKING:
// bottom to top); empty when it is not set.
inline std::vector<xcb_window_t> rootWindowList(const char *property)
{
    using namespace x11_detail;
    const Connection c = connect();
    if (!c)
        return {};
    xcb_connection_t *x = c.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto reply = owned(xcb_get_property_reply(
        x, xcb_get_property(x, 0, root, x11Atom(x, property), XCB_ATOM_WINDOW, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    return std::vector<xcb_window_t>(ids, ids + xcb_get_property_value_length(reply.get()) / 4);
}

// Whether `upper` stands above `lower` in the window manager's stacking;
// false while it does not list both.
inline bool stackedAbove(xcb_window_t upper, xcb_window_t lower)
{
    const std::vector<xcb_window_t> order = rootWindowList("_NET_CLIENT_LIST_STACKING");
    qsizetype upperAt = -1;
    qsizetype lowerAt = -1;
    for (qsizetype i = 0; i < qsizetype(order.size()); ++i) {
        if (order[std::size_t(i)] == upper)
            upperAt = i;
        if (order[std::size_t(i)] == lower)
            lowerAt = i;
    }
    return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
}

// Whether `upper` stands above `lower` as the X server stacks the root's
// children (the managers' frames, the real order, which some managers'
// _NET_CLIENT_LIST_STACKING does not follow); false while either is gone.
inline bool serverStacksAbove(xcb_window_t upper, xcb_window_t lower)
{
    using namespace x11_detail;
    const Connection c = connect();
    if (!c)
        return false;
    xcb_connection_t *x = c.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // The root's child that holds the window: its frame, or itself.
    const auto topOf = [&](xcb_window_t window) {
        for (int depth = 0; depth < 16 && window != XCB_NONE; ++depth) {
            const auto tree = owned(xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr));
            if (!tree)
                return xcb_window_t(XCB_NONE);
            if (tree->parent == root)
                return window;
            window = tree->parent;
        }
        return xcb_window_t(XCB_NONE);
    };
    const xcb_window_t upperTop = topOf(upper);
    const xcb_window_t lowerTop = topOf(lower);
    const auto tree = owned(xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr));
    if (!tree || upperTop == XCB_NONE || lowerTop == XCB_NONE)
        return false;
    const xcb_window_t *ids = xcb_query_tree_children(tree.get());
    int upperAt = -1;
    int lowerAt = -1;
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (ids[i] == upperTop)
            upperAt = i;
        if (ids[i] == lowerTop)
            lowerAt = i;
    }
    return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
}

// Whether the window manager has the window in the state named (an atom of
// _NET_WM_STATE: _NET_WM_STATE_ABOVE, _NET_WM_STATE_DEMANDS_ATTENTION...).
inline bool hasWindowState(xcb_window_t window, const char *state)
{
    using namespace x11_detail;
    const Connection c = connect();
    if (!c)
        return false;
    xcb_connection_t *x = c.get();
    const xcb_atom_t wanted = x11Atom(x, state);
    const auto reply = owned(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, x11Atom(x, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

// Sends the window manager the client message `message` about `window`, as
// a pager or the window's own program asks it to act (EWMH: to the root).
inline void askWindowManager(xcb_window_t window, const char *message, const std::array<std::uint32_t, 5> &data)
{
    using namespace x11_detail;
    const Connection c = connect();
    if (!c)
        return;
    xcb_connection_t *x = c.get();
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = x11Atom(x, message);
    std::copy(data.begin(), data.end(), event.data.data32);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_send_event(x, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(x);
}

// Whether another client could grab the keyboard now; it lets go at once.
inline bool keyboardFreeForOthers()
{
    using namespace x11_detail;
    const Connection c = connect();
    if (!c)
        return false;
    xcb_connection_t *x = c.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto reply = owned(xcb_grab_keyboard_reply(
        x, xcb_grab_keyboard(x, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr));
    const bool grabbed = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    if (grabbed)
        xcb_ungrab_keyboard(x, XCB_CURRENT_TIME);
    xcb_flush(x);
    return grabbed;
}

} // namespace tempelo_test
