#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// An atom of the test's own X connection; XCB_ATOM_NONE when the server has none.
inline xcb_atom_t x11Atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}
