#pragma once

#include "X11Atoms.h"

#include <QRect>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace tempelo_test {

// A desktop panel of the test's own: a dock window along one edge of the
// screen that reserves its room there, as a panel does, so the window
// manager takes it out of the work area.
class ReservingPanel
{
public:
    enum Edge { Top, Right, Bottom };

    ReservingPanel() : m_c(xcb_connect(nullptr, nullptr)) {}
    ~ReservingPanel()
    {
        remove();
        xcb_disconnect(m_c);
    }

    bool connected() const { return !xcb_connection_has_error(m_c); }

    void show(Edge edge, int thickness)
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        const int w = screen->width_in_pixels;
        const int h = screen->height_in_pixels;
        const QRect place = edge == Top      ? QRect(0, 0, w, thickness)
                            : edge == Bottom ? QRect(0, h - thickness, w, thickness)
                                             : QRect(w - thickness, 0, thickness, h);
        m_window = xcb_generate_id(m_c);
        const uint32_t values[] = {0x404040u};
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, int16_t(place.x()), int16_t(place.y()),
                          uint16_t(place.width()), uint16_t(place.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, values);
        const xcb_atom_t dock = x11Atom(m_c, "_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_window, x11Atom(m_c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                            32, 1, &dock);
        // left, right, top, bottom, then the start and end of each on its edge.
        std::array<uint32_t, 12> strut{};
        if (edge == Top) {
            strut[2] = uint32_t(thickness);
            strut[9] = uint32_t(w - 1);
        } else if (edge == Bottom) {
            strut[3] = uint32_t(thickness);
            strut[11] = uint32_t(w - 1);
        } else {
            strut[1] = uint32_t(thickness);
            strut[7] = uint32_t(h - 1);
        }
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_window, x11Atom(m_c, "_NET_WM_STRUT_PARTIAL"),
                            XCB_ATOM_CARDINAL, 32, uint32_t(strut.size()), strut.data());
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_window, x11Atom(m_c, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32,
                            4, strut.data());
        xcb_map_window(m_c, m_window);
        xcb_flush(m_c);
    }

    void remove()
    {
        if (m_window == XCB_WINDOW_NONE)
            return;
        xcb_destroy_window(m_c, m_window);
        xcb_flush(m_c);
        m_window = XCB_WINDOW_NONE;
    }

    // The work area the window manager publishes; empty when it publishes none.
    QRect workArea() const
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        xcb_get_property_reply_t *r = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, root, x11Atom(m_c, "_NET_WORKAREA"), XCB_ATOM_CARDINAL, 0, 4), nullptr);
        QRect area;
        if (r && r->format == 32 && xcb_get_property_value_length(r) >= 16) {
            const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(r));
            area = QRect(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
        }
        std::free(r);
        return area;
    }

    // Where a window stands on the screen as the X server has it.
    QRect placeOf(xcb_window_t window) const
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, window), nullptr);
        xcb_translate_coordinates_reply_t *t =
            xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, window, root, 0, 0), nullptr);
        QRect place;
        if (g && t)
            place = QRect(t->dst_x, t->dst_y, g->width, g->height);
        std::free(g);
        std::free(t);
        return place;
    }

private:
    xcb_connection_t *m_c;
    xcb_window_t m_window = XCB_WINDOW_NONE;
};

} // namespace tempelo_test
