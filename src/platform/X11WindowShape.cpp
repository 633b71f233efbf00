/*
 * Turns regions into X Shape requests on the connection Qt shows the windows through. Sets and
 * changes go through combine(), which splits long rectangle lists, while the clears drop the shape
 * by setting no mask. Shape requests are only queued here, with no flush, so they keep their place
 * among Qt's own. Without a connection or a window none is made, and builds lacking XCB or its
 * shape library get functions that do nothing.
 */
#include "platform/X11WindowShape.h"

#if defined(TEMPELO_HAVE_XCB) && defined(TEMPELO_HAVE_XCB_SHAPE)
#include "platform/X11Connection.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <vector>
#endif

namespace X11WindowShape {

#if defined(TEMPELO_HAVE_XCB) && defined(TEMPELO_HAVE_XCB_SHAPE)
namespace {

// Rectangles a request: well under the smallest request size a server takes.
constexpr std::size_t kRectanglesARequest = 8000;

void combine(xcb_connection_t *c, xcb_shape_op_t op, WId window, const QRegion &region,
             xcb_shape_kind_t kind = XCB_SHAPE_SK_BOUNDING)
{
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(std::size_t(region.rectCount()));
    for (const QRect &r : region)
        rects.push_back({qint16(r.x()), qint16(r.y()), quint16(r.width()), quint16(r.height())});
    // A region of more rectangles than a request holds goes in steps; a
    // shape set anew is set by the first and joined by the others.
    std::size_t at = 0;
    // Runs at least once, so setting an empty region still sends a request and leaves an empty
    // shape. Setting 20000 rectangles sends 8000 as a set, then 8000 and 4000 as unions; repeating
    // the set would keep only the last 4000.
    do {
        const std::size_t n = std::min(kRectanglesARequest, rects.size() - at);
        const xcb_shape_op_t step = op == XCB_SHAPE_SO_SET && at > 0 ? xcb_shape_op_t(XCB_SHAPE_SO_UNION) : op;
        xcb_shape_rectangles(c, step, kind, XCB_CLIP_ORDERING_YX_BANDED, xcb_window_t(window), 0, 0,
                             std::uint32_t(n), rects.data() + at);
        at += n;
    } while (at < rects.size());
}

} // namespace

bool available()
{
    xcb_connection_t *c = X11Connection::application();
    if (!c)
        return false;
    // XCB caches this answer, so only the first query can wait on the server.
    const xcb_query_extension_reply_t *shape = xcb_get_extension_data(c, &xcb_shape_id);
    return shape && shape->present;
}

void set(WId window, const QRegion &region)
{
    if (xcb_connection_t *c = X11Connection::application(); c && window)
        combine(c, XCB_SHAPE_SO_SET, window, region);
}

void change(WId window, const QRegion &removed, const QRegion &added)
{
    xcb_connection_t *c = X11Connection::application();
    if (!c || !window)
        return;
    // Removal goes first, so a pixel in both regions ends up shown.
    if (!removed.isEmpty())
        combine(c, XCB_SHAPE_SO_SUBTRACT, window, removed);
    if (!added.isEmpty())
        combine(c, XCB_SHAPE_SO_UNION, window, added);
}

void clear(WId window)
{
    if (xcb_connection_t *c = X11Connection::application(); c && window)
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, xcb_window_t(window), 0, 0, XCB_NONE);
}

void setInput(WId window, const QRegion &region)
{
    if (xcb_connection_t *c = X11Connection::application(); c && window)
        combine(c, XCB_SHAPE_SO_SET, window, region, XCB_SHAPE_SK_INPUT);
}

void clearInput(WId window)
{
    // Only the input shape is reset; a bounding shape given by set() stays.
    if (xcb_connection_t *c = X11Connection::application(); c && window)
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, xcb_window_t(window), 0, 0, XCB_NONE);
}
#else
bool available()
{
    return false;
}
void set(WId, const QRegion &) {}
void change(WId, const QRegion &, const QRegion &) {}
void clear(WId) {}
void setInput(WId, const QRegion &) {}
void clearInput(WId) {}
#endif

} // namespace X11WindowShape
