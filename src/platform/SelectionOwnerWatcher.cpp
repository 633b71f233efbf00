#include "platform/SelectionOwnerWatcher.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <cstdlib>
#include <optional>

#ifdef TEMPELO_HAVE_XCB
#include "platform/X11Connection.h"

#include <xcb/xcb.h>
#ifdef TEMPELO_HAVE_XCB_XFIXES
#include <xcb/xfixes.h>
#endif
#endif

struct SelectionOwnerWatcher::X11
{
#ifdef TEMPELO_HAVE_XCB
    std::optional<X11Connection> x;
    xcb_atom_t selection = XCB_NONE;
    xcb_atom_t manager = XCB_NONE;
    xcb_window_t owner = XCB_NONE;
    // The first event number of XFixes, when the server has it; else 0.
    int xfixesEvent = 0;
    QSocketNotifier *notifier = nullptr;
#endif
};

SelectionOwnerWatcher::SelectionOwnerWatcher(const QByteArray &prefix, QObject *parent)
    : QObject(parent), m_x(std::make_unique<X11>())
{
#ifdef TEMPELO_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (!m_x->x.emplace().isValid()) {
        m_x->x.reset();
        return;
    }
    xcb_connection_t *c = m_x->x->get();
    m_x->selection = m_x->x->atom(prefix + QByteArray::number(m_x->x->screenNumber()));
    m_x->manager = m_x->x->atom("MANAGER");
    // A new owner announces itself to the root window's structure listeners.
    const uint32_t rootMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, m_x->x->root(), XCB_CW_EVENT_MASK, &rootMask);
#ifdef TEMPELO_HAVE_XCB_XFIXES
    // Not every manager announces itself (compositors seldom do); XFixes
    // tells of every new owner and of the owner's end.
    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (xfixes && xfixes->present) {
        std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 1, 0), nullptr));
        xcb_xfixes_select_selection_input(c, m_x->x->root(), m_x->selection,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        m_x->xfixesEvent = xfixes->first_event;
    }
#endif
    m_x->notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
    connect(m_x->notifier, &QSocketNotifier::activated, this, &SelectionOwnerWatcher::readEvents);
    followOwner();
    readEvents();
#else
    Q_UNUSED(prefix);
#endif
}

SelectionOwnerWatcher::~SelectionOwnerWatcher() = default;

void SelectionOwnerWatcher::followOwner()
{
#ifdef TEMPELO_HAVE_XCB
    xcb_connection_t *c = m_x->x->get();
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_x->selection), nullptr);
    const xcb_window_t owner = reply ? reply->owner : XCB_NONE;
    std::free(reply);
    if (owner != XCB_NONE && owner != m_x->owner) {
        // Its end (the manager quits or restarts) comes as the window's destruction.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, owner, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
    m_x->owner = owner;
    if ((owner != XCB_NONE) != m_owned) {
        m_owned = owner != XCB_NONE;
        emit ownedChanged(m_owned);
    }
#endif
}

void SelectionOwnerWatcher::readEvents()
{
#ifdef TEMPELO_HAVE_XCB
    xcb_connection_t *c = m_x->x->get();
    if (xcb_connection_has_error(c)) {
        // The display is gone; the program ends with it.
        m_x->notifier->setEnabled(false);
        return;
    }
    // Waiting for a reply may queue events without waking the notifier, so
    // the queue is drained again after every look at the owner.
    bool again = true;
    while (again) {
        again = false;
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            const int type = event->response_type & 0x7f;
            if (type == XCB_CLIENT_MESSAGE) {
                const auto *m = reinterpret_cast<xcb_client_message_event_t *>(event);
                if (m->type == m_x->manager && m->format == 32 && m->data.data32[1] == m_x->selection)
                    again = true;
            } else if (type == XCB_DESTROY_NOTIFY) {
                if (reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window == m_x->owner)
                    again = true;
            } else if (m_x->xfixesEvent && type == m_x->xfixesEvent) {
                again = true; // XCB_XFIXES_SELECTION_NOTIFY, only for our selection
            }
            std::free(event);
        }
        if (again)
            followOwner();
    }
#endif
}
