/*
 * Opens a throwaway connection to learn whether the server answers.
 */
#include "platform/DisplayServer.h"

#ifdef TEMPELO_HAVE_XCB
#include <xcb/xcb.h>
#endif

bool DisplayServer::answers(const QByteArray &display)
{
#ifdef TEMPELO_HAVE_XCB
    xcb_connection_t *c = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    const bool open = !xcb_connection_has_error(c);
    // xcb_connect() returns an object even on failure, so it is released either way.
    xcb_disconnect(c);
    return open;
#else
    Q_UNUSED(display);
    return true;
#endif
}
