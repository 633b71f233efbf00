#include "platform/RootWallpaper.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QSocketNotifier>

#include <cstdlib>
#include <cstring>
#include <optional>

#ifdef TEMPELO_HAVE_XCB
#include "platform/X11Connection.h"

#include <xcb/xcb.h>
#ifdef TEMPELO_HAVE_XCB_COMPOSITE
#include <xcb/composite.h>
#endif
#endif

struct RootWallpaper::X11
{
#ifdef TEMPELO_HAVE_XCB
    std::optional<X11Connection> x;
    xcb_atom_t rootPixmap = XCB_NONE;
    xcb_atom_t setrootPixmap = XCB_NONE;
    xcb_atom_t setrootId = XCB_NONE;
    xcb_pixmap_t pixmap = XCB_NONE;
    QSize size;
    // Bits a pixel of the pixmap's depth; only 32 (the 24 and 32 bit
    // depths every desktop runs) is read.
    int bitsPerPixel = 0;
    bool lsbFirst = true;
    QSocketNotifier *notifier = nullptr;
    // The root's background is read through a window of ours whose drawing
    // the server keeps aside (redirected): it paints the root's background
    // there however the window is covered, and that window, at the bottom
    // of the stack, looks the same as the root beneath it.
    bool canRedirect = false;
    xcb_window_t reader = XCB_NONE;
#endif
};

#ifdef TEMPELO_HAVE_XCB
namespace {
// The rows of the 32 bit Z-pixmap image `asked` for, of `size`, into
// `image` at `at`, opaque; false when the reply holds fewer, or none came.
bool takeImageRows(xcb_connection_t *c, xcb_get_image_cookie_t asked, QImage &image, const QPoint &at,
                   const QSize &size)
{
    xcb_generic_error_t *error = nullptr;
    xcb_get_image_reply_t *reply = xcb_get_image_reply(c, asked, &error);
    std::free(error);
    const int stride = size.width() * 4; // 32 bits a pixel fill every scanline's pad
    const bool whole = reply && xcb_get_image_data_length(reply) >= stride * size.height();
    if (whole) {
        const uint8_t *data = xcb_get_image_data(reply);
        for (int y = 0; y < size.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(at.y() + y)) + at.x();
            std::memcpy(line, data + std::ptrdiff_t(y) * stride, std::size_t(stride));
            for (int x = 0; x < size.width(); ++x)
                line[x] |= 0xff000000u;
        }
    }
    std::free(reply);
    return whole;
}
} // namespace
#endif

RootWallpaper &RootWallpaper::shared()
{
    static RootWallpaper *wallpaper = new RootWallpaper; // lives as long as the program
    return *wallpaper;
}

RootWallpaper::RootWallpaper() : m_x(std::make_unique<X11>())
{
#ifdef TEMPELO_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (!m_x->x.emplace().isValid()) {
        m_x->x.reset();
        return;
    }
    xcb_connection_t *c = m_x->x->get();
    m_x->rootPixmap = m_x->x->atom("_XROOTPMAP_ID");
    m_x->setrootPixmap = m_x->x->atom("ESETROOT_PMAP_ID");
    m_x->setrootId = m_x->x->atom("_XSETROOT_ID");
    m_x->lsbFirst = xcb_get_setup(c)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
#ifdef TEMPELO_HAVE_XCB_COMPOSITE
    if (const xcb_query_extension_reply_t *composite = xcb_get_extension_data(c, &xcb_composite_id);
        composite && composite->present) {
        // Version 0.2 brought the redirection of a single window.
        xcb_composite_query_version_reply_t *version =
            xcb_composite_query_version_reply(c, xcb_composite_query_version(c, 0, 4), nullptr);
        m_x->canRedirect = version && (version->major_version > 0 || version->minor_version >= 2);
        std::free(version);
    }
    // The reader takes the root's depth; only 32 bits a pixel is read.
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < m_x->x->screenNumber() && screen.rem; ++i)
        xcb_screen_next(&screen);
    int rootBits = 0;
    for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(xcb_get_setup(c)); f.rem; xcb_format_next(&f))
        if (screen.data && f.data->depth == screen.data->root_depth)
            rootBits = f.data->bits_per_pixel;
    m_x->canRedirect = m_x->canRedirect && rootBits == 32;
#endif
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, m_x->x->root(), XCB_CW_EVENT_MASK, &mask);
    m_x->notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
    connect(m_x->notifier, &QSocketNotifier::activated, this, &RootWallpaper::readEvents);
    readPixmap();
    readEvents();
#endif
}

RootWallpaper::~RootWallpaper() = default;

bool RootWallpaper::isPublished() const
{
#ifdef TEMPELO_HAVE_XCB
    return m_x->pixmap != XCB_NONE && m_x->bitsPerPixel == 32 && m_x->lsbFirst;
#else
    return false;
#endif
}

void RootWallpaper::readPixmap()
{
#ifdef TEMPELO_HAVE_XCB
    xcb_connection_t *c = m_x->x->get();
    m_x->pixmap = XCB_NONE;
    m_x->bitsPerPixel = 0;
    // The newer name first; a name left behind by a setter that freed its
    // pixmap is passed over.
    for (const xcb_atom_t name : {m_x->rootPixmap, m_x->setrootPixmap}) {
        if (name == XCB_NONE)
            continue;
        xcb_pixmap_t pixmap = XCB_NONE;
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, m_x->x->root(), name, XCB_ATOM_PIXMAP, 0, 1), nullptr);
        if (reply && reply->type == XCB_ATOM_PIXMAP && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
            std::memcpy(&pixmap, xcb_get_property_value(reply), 4);
        std::free(reply);
        if (pixmap == XCB_NONE)
            continue;
        xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, pixmap), nullptr);
        if (!geometry)
            continue;
        m_x->pixmap = pixmap;
        m_x->size = QSize(geometry->width, geometry->height);
        const xcb_setup_t *setup = xcb_get_setup(c);
        for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
            if (f.data->depth == geometry->depth)
                m_x->bitsPerPixel = f.data->bits_per_pixel;
        std::free(geometry);
        return;
    }
#endif
}

QImage RootWallpaper::piece(const QRect &screenRect) const
{
#ifdef TEMPELO_HAVE_XCB
    if (!isPublished() || screenRect.isEmpty())
        return {};
    QImage image(screenRect.size(), QImage::Format_RGB32);
    const QRect within = screenRect.intersected(QRect(QPoint(0, 0), m_x->size));
    if (within != screenRect)
        image.fill(Qt::black);
    if (within.isEmpty())
        return image;
    xcb_connection_t *c = m_x->x->get();
    const bool whole = takeImageRows(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_x->pixmap, qint16(within.x()), qint16(within.y()),
                      quint16(within.width()), quint16(within.height()), ~0u),
        image, within.topLeft() - screenRect.topLeft(), within.size());
    // Events that came while the reply was awaited wait in the queue, where
    // the socket does not tell of them.
    QMetaObject::invokeMethod(const_cast<RootWallpaper *>(this), &RootWallpaper::readEvents, Qt::QueuedConnection);
    return whole ? image : QImage();
#else
    Q_UNUSED(screenRect);
    return {};
#endif
}

QImage RootWallpaper::background(const QRect &screenRect) const
{
#if defined(TEMPELO_HAVE_XCB) && defined(TEMPELO_HAVE_XCB_COMPOSITE)
    if (!m_x->x || !m_x->canRedirect || !m_x->lsbFirst || screenRect.isEmpty())
        return {};
    xcb_connection_t *c = m_x->x->get();
    if (m_x->reader == XCB_NONE) {
        // Painted with its parent's background; the window manager leaves it be.
        m_x->reader = xcb_generate_id(c);
        const uint32_t values[] = {XCB_BACK_PIXMAP_PARENT_RELATIVE, 1};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_x->reader, m_x->x->root(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_composite_redirect_window(c, m_x->reader, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    }
    // Shown for one read at the bottom of the stack, where it changes
    // nothing on the screen; the server paints it as it maps it.
    const uint32_t place[] = {uint32_t(screenRect.x()), uint32_t(screenRect.y()), uint32_t(screenRect.width()),
                              uint32_t(screenRect.height()), XCB_STACK_MODE_BELOW};
    xcb_configure_window(c, m_x->reader,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                             | XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_STACK_MODE,
                         place);
    xcb_map_window(c, m_x->reader);
    const xcb_get_image_cookie_t asked =
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_x->reader, 0, 0, quint16(screenRect.width()),
                      quint16(screenRect.height()), ~0u);
    xcb_unmap_window(c, m_x->reader);
    QImage image(screenRect.size(), QImage::Format_RGB32);
    const bool whole = takeImageRows(c, asked, image, QPoint(0, 0), screenRect.size());
    QMetaObject::invokeMethod(const_cast<RootWallpaper *>(this), &RootWallpaper::readEvents, Qt::QueuedConnection);
    return whole ? image : QImage();
#else
    Q_UNUSED(screenRect);
    return {};
#endif
}

void RootWallpaper::readEvents()
{
#ifdef TEMPELO_HAVE_XCB
    if (!m_x->x)
        return;
    xcb_connection_t *c = m_x->x->get();
    if (xcb_connection_has_error(c)) {
        // The display is gone; the program ends with it.
        m_x->notifier->setEnabled(false);
        return;
    }
    bool again = true;
    bool changedNow = false;
    while (again) {
        again = false;
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto *p = reinterpret_cast<xcb_property_notify_event_t *>(event);
                // A setter that leaves the root's own background marks it in
                // _XSETROOT_ID (xloadimage, xli; xsetroot where colours are
                // allocated), the only word a new one ever comes with.
                if (p->window == m_x->x->root()
                    && (p->atom == m_x->rootPixmap || p->atom == m_x->setrootPixmap || p->atom == m_x->setrootId))
                    again = true;
            }
            std::free(event);
        }
        if (again) {
            readPixmap();
            changedNow = true;
        }
    }
    if (changedNow)
        emit changed();
#endif
}
