/*
 * Listens on an X11 connection of its own for raw key and button presses anywhere on the display
 * and turns them into the signals keyPressed and buttonPressed. The constructor sets up the
 * connection, the input extension, the chord keys and the event selection, and gives up quietly at
 * the first step that fails. After that a socket notifier drives readEvents, which empties the
 * queue and tracks the held chord keys. Built without the XInput support, or run on another
 * platform than xcb, the object exists but emits nothing.
 */
#include "platform/RawInputWatcher.h"

#include <QGuiApplication>
#include <QSet>
#include <QSocketNotifier>

#include <cstdlib>
#include <optional>

#if defined(TEMPELO_HAVE_XCB) && defined(TEMPELO_HAVE_XCB_XINPUT)
#include "platform/X11Connection.h"

#include <xcb/xcb.h>
#include <xcb/xinput.h>
#define TEMPELO_RAW_INPUT 1
#endif

struct RawInputWatcher::X11
{
#ifdef TEMPELO_RAW_INPUT
    std::optional<X11Connection> x;
    uint8_t opcode = 0;
    // The keys that make a chord (Alt, Super) and those of them down now.
    QSet<uint32_t> chordKeys;
    QSet<uint32_t> chordKeysDown;
    QSocketNotifier *notifier = nullptr;
#endif
};

#ifdef TEMPELO_RAW_INPUT
namespace {

// The keycodes bound to Mod1 (Alt) and Mod4 (Super), as the server maps them.
QSet<uint32_t> chordKeycodes(xcb_connection_t *c)
{
    QSet<uint32_t> codes;
    xcb_get_modifier_mapping_reply_t *map =
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr);
    // Without a map the set stays empty, so every key press is then reported as outside a chord.
    if (!map)
        return codes;
    // The reply is a table of eight rows, one per modifier, each perModifier entries long, with
    // zero for an unused entry. With 4 entries a row, Mod4 (row 6) takes entries 24 to 27.
    const xcb_keycode_t *keys = xcb_get_modifier_mapping_keycodes(map);
    const int perModifier = map->keycodes_per_modifier;
    for (int modifier : {3, 6}) // Mod1, Mod4
        for (int i = 0; i < perModifier; ++i)
            if (const xcb_keycode_t code = keys[modifier * perModifier + i])
                codes.insert(code);
    std::free(map);
    return codes;
}

} // namespace
#endif

RawInputWatcher::RawInputWatcher(QObject *parent) : QObject(parent), m_x(std::make_unique<X11>())
{
#ifdef TEMPELO_RAW_INPUT
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (!m_x->x.emplace().isValid()) {
        m_x->x.reset();
        return;
    }
    xcb_connection_t *c = m_x->x->get();
    const xcb_query_extension_reply_t *input = xcb_get_extension_data(c, &xcb_input_id);
    xcb_input_xi_query_version_reply_t *version =
        input && input->present ? xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 2), nullptr)
                                : nullptr;
    // Before 2.1 a grab (an enforced break's, a menu's) kept raw events from
    // everyone but the grabbing program.
    const bool recent =
        version && (version->major_version > 2 || (version->major_version == 2 && version->minor_version >= 1));
    std::free(version);
    if (!recent) {
        m_x->x.reset();
        return;
    }
    // The extension data belongs to the connection's cache, so unlike the version reply it is not
    // freed here.
    m_x->opcode = input->major_opcode;
    m_x->chordKeys = chordKeycodes(c);
    // The request expects the mask words right behind the head, whose 1 counts them, so the two
    // must stay adjacent.
    struct
    {
        xcb_input_event_mask_t head;
        uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
           XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE
               | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
    xcb_generic_error_t *error =
        xcb_request_check(c, xcb_input_xi_select_events_checked(c, m_x->x->root(), 1, &mask.head));
    if (error) {
        std::free(error);
        m_x->x.reset();
        return;
    }
    m_x->notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
    connect(m_x->notifier, &QSocketNotifier::activated, this, &RawInputWatcher::readEvents);
    // Waiting for the check above may already have pulled events off the socket into xcb's queue,
    // where the notifier would not see them.
    readEvents();
#endif
}

// Defined here because the unique_ptr needs the complete X11 type to delete it.
RawInputWatcher::~RawInputWatcher() = default;

bool RawInputWatcher::isWatching() const
{
#ifdef TEMPELO_RAW_INPUT
    // The notifier is made last, so it being there means every step before succeeded.
    return m_x->notifier != nullptr;
#else
    return false;
#endif
}

void RawInputWatcher::readEvents()
{
#ifdef TEMPELO_RAW_INPUT
    xcb_connection_t *c = m_x->x->get();
    if (xcb_connection_has_error(c)) {
        // The display is gone; the program ends with it.
        m_x->notifier->setEnabled(false);
        return;
    }
    while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
        const auto *generic = reinterpret_cast<const xcb_ge_generic_event_t *>(event);
        if ((event->response_type & 0x7f) == XCB_GE_GENERIC && generic->extension == m_x->opcode) {
            // Key and button events keep detail in the same place: a keycode or a button number.
            const auto *raw = reinterpret_cast<const xcb_input_raw_key_press_event_t *>(event);
            switch (generic->event_type) {
            case XCB_INPUT_RAW_KEY_PRESS:
                // A chord key's own press counts as no chord: Alt then Tab emits false, then true.
                if (m_x->chordKeys.contains(raw->detail)) {
                    m_x->chordKeysDown.insert(raw->detail);
                    emit keyPressed(false);
                } else {
                    emit keyPressed(!m_x->chordKeysDown.isEmpty());
                }
                break;
            case XCB_INPUT_RAW_KEY_RELEASE:
                m_x->chordKeysDown.remove(raw->detail);
                break;
            case XCB_INPUT_RAW_BUTTON_PRESS:
                // Buttons 4 to 7 are the wheel's turns.
                if (raw->detail < 4 || raw->detail > 7)
                    emit buttonPressed();
                break;
            default:
                break;
            }
        }
        std::free(event);
    }
#endif
}
