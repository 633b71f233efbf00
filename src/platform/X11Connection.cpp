/*
 * Opens a display connection of the program's own and closes it with the object; the static
 * helpers also serve the connection Qt owns.
 */
#include "platform/X11Connection.h"

#ifdef TEMPELO_HAVE_XCB
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>

X11Connection::X11Connection()
{
    xcb_connection_t *c = xcb_connect(nullptr, &m_screen);
    // A failed xcb_connect still returns an object, which xcb_disconnect must free.
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        return;
    }
    m_connection = c;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < m_screen && it.rem; ++i)
        xcb_screen_next(&it);
    m_root = it.data ? it.data->root : XCB_NONE;
}

X11Connection::~X11Connection()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

xcb_connection_t *X11Connection::application()
{
    auto *app = qGuiApp;
    if (!app)
        return nullptr;
    // Qt owns this connection, so it must not be disconnected.
    auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t X11Connection::atom(xcb_connection_t *c, const QByteArray &name)
{
    // The 0 makes the server create an absent name; the reply is ours to free.
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}
#endif
