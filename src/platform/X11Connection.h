#pragma once

#ifdef TEMPELO_HAVE_XCB
#include <QByteArray>

#include <xcb/xcb.h>

// A connection of our own to the default display: events selected on it are
// ours to read, whatever Qt does with its own.
class X11Connection
{
public:
    // Connects; `isValid()` tells whether it could.
    X11Connection();
    ~X11Connection();
    X11Connection(const X11Connection &) = delete;
    X11Connection &operator=(const X11Connection &) = delete;

    bool isValid() const { return m_connection != nullptr; }
    xcb_connection_t *get() const { return m_connection; }
    int screenNumber() const { return m_screen; }
    // The root window of the default screen.
    xcb_window_t root() const { return m_root; }
    xcb_atom_t atom(const QByteArray &name) const { return atom(m_connection, name); }

    // The connection Qt shows the program's windows through; null when the
    // program does not run on X11.
    static xcb_connection_t *application();
    // An atom on any connection; XCB_ATOM_NONE when the server has none.
    static xcb_atom_t atom(xcb_connection_t *c, const QByteArray &name);

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    int m_screen = 0;
};
#endif
