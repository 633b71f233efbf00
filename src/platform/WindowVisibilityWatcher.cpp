/*
 * Works out whether one window is completely covered and emits a signal when that changes. Two
 * findings feed the answer: the X server's visibility events and, for a composited window, a
 * reading of the windows stacked above it. watch selects the events, readEvents drains them and
 * starts a short timer for stacking changes, readStacking runs when it fires, and update combines
 * both findings. On a platform other than xcb no finding is ever made, so the window counts as
 * visible.
 */
#include "platform/WindowVisibilityWatcher.h"

#include <QGuiApplication>
#include <QRegion>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdlib>
#include <optional>
#include <vector>

#ifdef TEMPELO_HAVE_XCB
#include "platform/X11Connection.h"

#include <xcb/xcb.h>
#endif

namespace {
// Stacking changes come in bursts (a window maps, is moved, raised): they
// are read once the burst is over.
constexpr int kRestackDelayMs = 100;
} // namespace

struct WindowVisibilityWatcher::X11
{
    QTimer restack;
#ifdef TEMPELO_HAVE_XCB
    std::optional<X11Connection> x;
    QSocketNotifier *notifier = nullptr;
    xcb_atom_t opacity = XCB_NONE;
#endif
};

WindowVisibilityWatcher::WindowVisibilityWatcher(QObject *parent) : QObject(parent), m_x(std::make_unique<X11>())
{
    m_x->restack.setSingleShot(true);
    m_x->restack.setInterval(kRestackDelayMs);
    connect(&m_x->restack, &QTimer::timeout, this, &WindowVisibilityWatcher::readStacking);
}

WindowVisibilityWatcher::~WindowVisibilityWatcher() = default;

void WindowVisibilityWatcher::watch(WId window, bool composited)
{
    // Repeating a call with the same window and mode keeps the findings instead of resetting them.
    if (window == m_window && composited == m_composited)
        return;
    m_composited = composited;
    // Both findings belong to the former window or mode. Clearing them before update reports an
    // obscured state as ended at once, even if the connection below cannot be used.
    m_reportedObscured = false;
    m_stackedUnder = false;
    m_x->restack.stop();
    update();
#ifdef TEMPELO_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (!m_x->x) {
        // A failed connection is dropped, so a later call that gets this far tries again.
        if (!m_x->x.emplace().isValid()) {
            m_x->x.reset();
            return;
        }
        xcb_connection_t *c = m_x->x->get();
        m_x->opacity = m_x->x->atom("_NET_WM_WINDOW_OPACITY");
        // Whatever maps, moves, is raised or lowered among the top windows.
        const uint32_t structure = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // X keeps an event mask per client, so setting this one leaves the selections of other
        // clients alone. It is set once and serves every window watched later.
        xcb_change_window_attributes(c, m_x->x->root(), XCB_CW_EVENT_MASK, &structure);
        m_x->notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
        connect(m_x->notifier, &QSocketNotifier::activated, this, &WindowVisibilityWatcher::readEvents);
    }
    xcb_connection_t *c = m_x->x->get();
    const uint32_t none = XCB_EVENT_MASK_NO_EVENT, visibility = XCB_EVENT_MASK_VISIBILITY_CHANGE;
    if (m_window)
        xcb_change_window_attributes(c, xcb_window_t(m_window), XCB_CW_EVENT_MASK, &none);
    m_window = window;
    if (window) {
        xcb_change_window_attributes(c, xcb_window_t(window), XCB_CW_EVENT_MASK, &visibility);
        // A window may already be covered when watching begins, and no event would tell of it, so
        // a first reading is scheduled.
        if (composited)
            m_x->restack.start();
    }
    // xcb buffers requests, and nothing after this waits for a reply that would push them out.
    xcb_flush(c);
#endif
}

void WindowVisibilityWatcher::readEvents()
{
#ifdef TEMPELO_HAVE_XCB
    xcb_connection_t *c = m_x->x->get();
    // A broken connection can leave its descriptor readable for good, which would fire the
    // notifier without end. The window then counts as visible.
    if (xcb_connection_has_error(c)) {
        m_x->notifier->setEnabled(false);
        m_x->restack.stop();
        m_reportedObscured = m_stackedUnder = false;
        update();
        return;
    }
    while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
        // The top bit marks an event sent by another client; masking it lets both kinds reach the
        // same case.
        switch (event->response_type & 0x7f) {
        case XCB_VISIBILITY_NOTIFY: {
            const auto *v = reinterpret_cast<const xcb_visibility_notify_event_t *>(event);
            // Events of a formerly watched window may still be queued after a switch.
            if (v->window == xcb_window_t(m_window)) {
                m_reportedObscured = v->state == XCB_VISIBILITY_FULLY_OBSCURED;
                update();
            }
            break;
        }
        case XCB_MAP_NOTIFY:
        case XCB_UNMAP_NOTIFY:
        case XCB_CONFIGURE_NOTIFY:
        case XCB_CIRCULATE_NOTIFY:
        case XCB_DESTROY_NOTIFY:
        case XCB_REPARENT_NOTIFY:
        case XCB_GRAVITY_NOTIFY:
            // A running timer is not restarted, so a steady stream of events cannot put the
            // reading off beyond one delay.
            if (m_window && m_composited && !m_x->restack.isActive())
                m_x->restack.start();
            break;
        default:
            break;
        }
        std::free(event);
    }
#endif
}

void WindowVisibilityWatcher::readStacking()
{
#ifdef TEMPELO_HAVE_XCB
    xcb_connection_t *c = m_x->x ? m_x->x->get() : nullptr;
    if (!c || !m_window || !m_composited || xcb_connection_has_error(c))
        return;
    const auto stackedUnder = [&]() -> bool {
        // Our window's top-level ancestor: its own frame under a window manager.
        xcb_window_t top = xcb_window_t(m_window);
        // Climbs until the parent is the root. With a client inside a frame, the first pass moves
        // top to the frame and the second stops there. The bound keeps the number of round trips
        // finite.
        for (int depth = 0; depth < 16; ++depth) {
            xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr);
            if (!tree)
                return false;
            const xcb_window_t parent = tree->parent;
            std::free(tree);
            if (parent == m_x->x->root())
                break;
            top = parent;
        }
        xcb_get_geometry_reply_t *ours = xcb_get_geometry_reply(c, xcb_get_geometry(c, xcb_window_t(m_window)), nullptr);
        xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, xcb_window_t(m_window), m_x->x->root(), 0, 0), nullptr);
        const QRect area = ours && at ? QRect(at->dst_x, at->dst_y, ours->width, ours->height) : QRect();
        std::free(ours);
        std::free(at);
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, m_x->x->root()), nullptr);
        // A window gone in the meantime leaves the area empty and counts as not covered; freeing a
        // null tree is harmless.
        if (area.isEmpty() || !tree)
            return std::free(tree), false;
        // Children come bottom to top: ours is somewhere, the candidates above it.
        const xcb_window_t *children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        // With five children and ours at index 2, above becomes 3 and indexes 3 and 4 are
        // candidates. If ours is not found, it stays at count and nothing covers the window.
        int above = count;
        for (int i = 0; i < count; ++i) {
            if (children[i] == top)
                above = i + 1;
        }
        struct Candidate
        {
            xcb_get_window_attributes_cookie_t attributes;
            xcb_get_geometry_cookie_t geometry;
            xcb_get_property_cookie_t opacity;
        };
        std::vector<Candidate> candidates;
        // All requests go out before the first reply is read, which saves waiting for three round
        // trips per window.
        for (int i = above; i < count; ++i)
            candidates.push_back({xcb_get_window_attributes(c, children[i]), xcb_get_geometry(c, children[i]),
                                  xcb_get_property(c, 0, children[i], m_x->opacity, XCB_ATOM_CARDINAL, 0, 1)});
        std::free(tree);
        QRegion cover;
        for (const Candidate &k : candidates) {
            xcb_get_window_attributes_reply_t *a = xcb_get_window_attributes_reply(c, k.attributes, nullptr);
            xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, k.geometry, nullptr);
            xcb_get_property_reply_t *o = xcb_get_property_reply(c, k.opacity, nullptr);
            // A window without the property counts as opaque.
            const bool seeThrough = o && xcb_get_property_value_length(o) == 4
                                    && *static_cast<const uint32_t *>(xcb_get_property_value(o)) != 0xffffffffu;
            // Only windows sure to hide what lies below are counted: shown, drawable, managed, and
            // without a depth of 32, which may carry transparency. One closed since the tree was
            // read has no replies and is skipped.
            if (a && g && a->map_state == XCB_MAP_STATE_VIEWABLE && a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT
                && !a->override_redirect && g->depth != 32 && !seeThrough) {
                const int border = g->border_width;
                // X gives the position of the outer corner but the size without the border: a
                // width of 100 with a border of 2 covers 104.
                cover += QRect(g->x, g->y, g->width + 2 * border, g->height + 2 * border);
            }
            std::free(a);
            std::free(g);
            std::free(o);
        }
        // The covers count together: two windows hiding one half each leave nothing of the area.
        return QRegion(area).subtracted(cover).isEmpty();
    };
    m_stackedUnder = stackedUnder();
    update();
#endif
}

void WindowVisibilityWatcher::update()
{
    // Either finding is enough, so one turning false does not end the obscured state while the
    // other holds.
    const bool obscured = m_reportedObscured || m_stackedUnder;
    if (obscured == m_obscured)
        return;
    m_obscured = obscured;
    emit fullyObscuredChanged(obscured);
}
