#include "TestMain.h"
#include "X11Atoms.h"

#include "platform/RootWallpaper.h"

#include <QSignalSpy>

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace xtst_RootWallpaper {

// A wallpaper published by hand on a bare X server, as a setter does: a
// pixmap of the root's depth named by a root property; and the root's own
// background where none is published, as xsetroot leaves it.
class TestRootWallpaper : public QObject
{
    Q_OBJECT

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = XCB_NONE;
    uint8_t m_depth = 0;

    static QRgb patternAt(int x, int y, int seed)
    {
        return qRgb((x * 7 + seed) % 256, (y * 5) % 256, (x + y + seed) % 256);
    }

    xcb_pixmap_t makeWallpaper(int width, int height, int seed)
    {
        const xcb_pixmap_t pixmap = xcb_generate_id(m_c);
        xcb_create_pixmap(m_c, m_depth, pixmap, m_root, uint16_t(width), uint16_t(height));
        const xcb_gcontext_t gc = xcb_generate_id(m_c);
        xcb_create_gc(m_c, gc, pixmap, 0, nullptr);
        std::vector<uint32_t> pixels(std::size_t(width) * std::size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[std::size_t(y * width + x)] = patternAt(x, y, seed) & 0xffffffu;
        xcb_put_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(width), uint16_t(height), 0, 0, 0, m_depth,
                      uint32_t(pixels.size() * 4), reinterpret_cast<const uint8_t *>(pixels.data()));
        xcb_free_gc(m_c, gc);
        return pixmap;
    }

    void publish(const char *name, xcb_pixmap_t pixmap)
    {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_root, x11Atom(m_c, name), XCB_ATOM_PIXMAP, 32, 1, &pixmap);
        xcb_flush(m_c);
    }

    void sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    QRgb screenPixel(int x, int y)
    {
        xcb_get_image_reply_t *reply = xcb_get_image_reply(
            m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(x), int16_t(y), 1, 1, ~0u), nullptr);
        QRgb pixel = 0;
        if (reply && xcb_get_image_data_length(reply) >= 4)
            pixel = *reinterpret_cast<const uint32_t *>(xcb_get_image_data(reply)) | 0xff000000u;
        std::free(reply);
        return pixel;
    }

private slots:
    void initTestCase()
    {
        m_c = xcb_connect(nullptr, nullptr);
        QVERIFY(m_c && !xcb_connection_has_error(m_c));
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_root = screen->root;
        m_depth = screen->root_depth;
    }

    void cleanupTestCase()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }

    void readsThePieceBeneathARectangle()
    {
        // Published before anything asks: read at the start.
        const xcb_pixmap_t first = makeWallpaper(200, 100, 0);
        publish("_XROOTPMAP_ID", first);
        sync();
        RootWallpaper &wallpaper = RootWallpaper::shared();
        QVERIFY(wallpaper.isPublished());
        const QImage piece = wallpaper.piece(QRect(10, 20, 30, 40));
        QCOMPARE(piece.size(), QSize(30, 40));
        QVERIFY(!piece.hasAlphaChannel());
        for (const QPoint &p : {QPoint(0, 0), QPoint(29, 0), QPoint(0, 39), QPoint(17, 23)})
            QCOMPARE(piece.pixel(p), patternAt(10 + p.x(), 20 + p.y(), 0));
        // Beyond the wallpaper's edge (a window partly off it): black.
        const QImage edge = wallpaper.piece(QRect(190, 90, 20, 20));
        QCOMPARE(edge.size(), QSize(20, 20));
        QCOMPARE(edge.pixel(5, 5), patternAt(195, 95, 0));
        QCOMPARE(edge.pixel(15, 5), qRgb(0, 0, 0));
        QCOMPARE(edge.pixel(5, 15), qRgb(0, 0, 0));
        QVERIFY(!wallpaper.piece(QRect(300, 300, 10, 10)).isNull());
    }

    void followsANewWallpaperAndItsEnd()
    {
        RootWallpaper &wallpaper = RootWallpaper::shared();
        QSignalSpy changed(&wallpaper, &RootWallpaper::changed);
        // An older setter's name alone, once the newer one is gone.
        xcb_delete_property(m_c, m_root, x11Atom(m_c, "_XROOTPMAP_ID"));
        const xcb_pixmap_t second = makeWallpaper(64, 64, 90);
        publish("ESETROOT_PMAP_ID", second);
        QTRY_VERIFY_WITH_TIMEOUT(wallpaper.piece(QRect(0, 0, 4, 4)).pixel(1, 1) == patternAt(1, 1, 90), 5000);
        QVERIFY(changed.count() >= 1);
        // A setter that freed the pixmap it still names: no picture, no fault.
        xcb_free_pixmap(m_c, second);
        sync();
        QVERIFY(wallpaper.piece(QRect(0, 0, 4, 4)).isNull());
        // No name left: no wallpaper.
        changed.clear();
        xcb_delete_property(m_c, m_root, x11Atom(m_c, "ESETROOT_PMAP_ID"));
        xcb_flush(m_c);
        QTRY_VERIFY_WITH_TIMEOUT(!wallpaper.isPublished(), 5000);
        QVERIFY(changed.count() >= 1);
        QVERIFY(wallpaper.piece(QRect(0, 0, 4, 4)).isNull());
    }

    // Under a window that covers it, the root's own tile as the server
    // paints it, in its place; and the screen stays as it was.
    void readsTheRootsOwnBackgroundBeneathWindows()
    {
        RootWallpaper &wallpaper = RootWallpaper::shared();
        QVERIFY(!wallpaper.isPublished());
        const xcb_pixmap_t tile = makeWallpaper(7, 5, 30);
        xcb_change_window_attributes(m_c, m_root, XCB_CW_BACK_PIXMAP, &tile);
        xcb_clear_area(m_c, 0, m_root, 0, 0, 0, 0);
        const xcb_window_t cover = xcb_generate_id(m_c);
        const uint32_t values[] = {0xff0000, 1};
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, cover, m_root, 100, 100, 200, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(m_c, cover);
        sync();
        const QRect under(150, 130, 60, 40);
        const QImage piece = wallpaper.background(under);
        QCOMPARE(piece.size(), under.size());
        QVERIFY(!piece.hasAlphaChannel());
        int wrong = 0;
        for (int y = 0; y < piece.height(); ++y)
            for (int x = 0; x < piece.width(); ++x)
                wrong += piece.pixel(x, y) != patternAt((under.x() + x) % 7, (under.y() + y) % 5, 30);
        QCOMPARE(wrong, 0);
        QCOMPARE(screenPixel(under.x() + 5, under.y() + 5), qRgb(255, 0, 0));
        QCOMPARE(screenPixel(20, 20), patternAt(20 % 7, 20 % 5, 30));
        // A new colour of the root is read the next time.
        const uint32_t plain = 0x2a6f97;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_BACK_PIXEL, &plain);
        xcb_clear_area(m_c, 0, m_root, 0, 0, 0, 0);
        sync();
        QCOMPARE(wallpaper.background(under).pixel(7, 3), qRgb(0x2a, 0x6f, 0x97));
        xcb_destroy_window(m_c, cover);
        xcb_free_pixmap(m_c, tile);
        sync();
    }
};

TEMPELO_TEST_MAIN(TestRootWallpaper)

} // namespace xtst_RootWallpaper

#include "xtst_RootWallpaper.moc"
