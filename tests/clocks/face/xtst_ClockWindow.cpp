#include "ProgramProcess.h"
#include "TestMain.h"
#include "X11Atoms.h"

#include "clocks/ClockFaces.h"
#include "clocks/face/ClockFace.h"
#include "clocks/face/ClockWindow.h"
#include "clocks/face/FrameScheduler.h"
#include "core/DevicePixels.h"
#include "platform/RootWallpaper.h"
#include "ui/controls/windows/WallpaperBackdrop.h"

#include <QPointer>
#include <QScopeGuard>
#include <QWheelEvent>
#include <QWindow>

#include <xcb/xcb.h>

#include <limits>

namespace xtst_ClockWindow {

namespace {
xcb_window_t makeWindow(xcb_connection_t *c, int width, int height, bool overrideRedirect)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t values[] = {uint32_t(overrideRedirect)};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 0, 0, uint16_t(width), uint16_t(height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, values);
    return w;
}

// A window of this client takes the screen's compositor selection and says
// so, as a compositing manager starting up would; destroying it ends it.
xcb_window_t startFakeCompositor(xcb_connection_t *c)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t manager = makeWindow(c, 1, 1, true);
    const xcb_atom_t selection = x11Atom(c, "_NET_WM_CM_S0");
    xcb_set_selection_owner(c, manager, selection, XCB_CURRENT_TIME);
    xcb_client_message_event_t announce{};
    announce.response_type = XCB_CLIENT_MESSAGE;
    announce.format = 32;
    announce.window = root;
    announce.type = x11Atom(c, "MANAGER");
    announce.data.data32[0] = XCB_CURRENT_TIME;
    announce.data.data32[1] = selection;
    announce.data.data32[2] = manager;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char *>(&announce));
    xcb_flush(c);
    return manager;
}
} // namespace

// A clock window taken off the screen behind Qt's back (a minimise, a
// window manager's unmap) or covered by others stops its face, and runs it
// again once it can be seen. It is opaque while no compositor runs.
class TestClockWindowX11 : public QObject
{
    Q_OBJECT

private slots:
    void offTheScreenTheFaceStops_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("analog") << int(ClockType::Analog);
        QTest::newRow("digital") << int(ClockType::Digital);
        QTest::newRow("fantasy seconds") << int(ClockType::FantasySeconds);
    }
    void offTheScreenTheFaceStops()
    {
        QFETCH(int, type);
        const auto clockType = ClockType(type);
        ClockFace *face = ClockFaces::makeFace(clockType);
        QVERIFY(face);
        QPointer<ClockWindow> window = new ClockWindow(clockType, face);
        const auto destroy = qScopeGuard([&window] { delete window.data(); });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data(), tempelo_test::stretched(5000)));
        QVERIFY(face->isActive());

        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        QVERIFY(c && !xcb_connection_has_error(c));
        const auto disconnect = qScopeGuard([c] { xcb_disconnect(c); });
        xcb_unmap_window(c, xcb_window_t(window->winId()));
        xcb_flush(c);
        QTRY_VERIFY_WITH_TIMEOUT(!face->isActive(), tempelo_test::stretched(5000));
        QVERIFY(window->isVisible());
        const auto never = std::numeric_limits<std::int64_t>::max();
        // Each face type's scheduler sits on the face; none of them plans a frame.
        const auto *scheduler = face->findChild<FrameScheduler *>();
        QVERIFY(scheduler);
        QCOMPARE(scheduler->nextWakeNs(), never);

        xcb_map_window(c, xcb_window_t(window->winId()));
        xcb_flush(c);
        QTRY_VERIFY_WITH_TIMEOUT(face->isActive(), tempelo_test::stretched(5000));
        QVERIFY(scheduler->nextWakeNs() != never);
    }

    // With no compositor the window is opaque, so the server tells when it is
    // covered; a compositor arriving (it takes the screen's manager
    // selection) brings a translucent window at the same place, and its end
    // an opaque one again.
    void coveredStopsAndACompositorBringsTranslucency()
    {
        QPointer<ClockWindow> window = ClockFaces::makeWindow(ClockType::Analog);
        QVERIFY(window);
        const auto destroy = qScopeGuard([&window] { delete window.data(); });
        ClockFace *face = window->face();
        window->move(100, 60);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data(), tempelo_test::stretched(5000)));
        QVERIFY(!window->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!window->windowHandle()->format().hasAlpha());
        QVERIFY(face->isActive());

        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        QVERIFY(c && !xcb_connection_has_error(c));
        const auto disconnect = qScopeGuard([c] { xcb_disconnect(c); });
        const xcb_window_t cover = makeWindow(c, 1920, 1080, true);
        xcb_map_window(c, cover);
        xcb_flush(c);
        QTRY_VERIFY_WITH_TIMEOUT(!face->isActive(), tempelo_test::stretched(5000));
        xcb_unmap_window(c, cover);
        xcb_flush(c);
        QTRY_VERIFY_WITH_TIMEOUT(face->isActive(), tempelo_test::stretched(5000));

        const QPoint place = window->pos();
        const xcb_window_t manager = startFakeCompositor(c);
        QTRY_VERIFY_WITH_TIMEOUT(window->testAttribute(Qt::WA_TranslucentBackground), tempelo_test::stretched(5000));
        QVERIFY(QTest::qWaitForWindowExposed(window.data(), tempelo_test::stretched(5000)));
        QVERIFY(window->windowHandle()->format().hasAlpha());
        QCOMPARE(window->pos(), place);
        QTRY_VERIFY_WITH_TIMEOUT(face->isActive(), tempelo_test::stretched(5000));

        xcb_destroy_window(c, manager);
        xcb_flush(c);
        QTRY_VERIFY_WITH_TIMEOUT(!window->testAttribute(Qt::WA_TranslucentBackground), tempelo_test::stretched(5000));
        QVERIFY(QTest::qWaitForWindowExposed(window.data(), tempelo_test::stretched(5000)));
        QVERIFY(!window->windowHandle()->format().hasAlpha());
        QTRY_VERIFY_WITH_TIMEOUT(face->isActive(), tempelo_test::stretched(5000));
        // Covered again (the new window was made above the cover), it is followed too.
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c, cover, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_map_window(c, cover);
        xcb_flush(c);
        QTRY_VERIFY_WITH_TIMEOUT(!face->isActive(), tempelo_test::stretched(5000));
    }

    // Under a compositor the server reports no window covered: the windows
    // stacked above tell instead. Only opaque, managed ones hide the clock.
    void underACompositorWindowsAboveCover_data()
    {
        QTest::addColumn<QString>("cover");
        QTest::addColumn<bool>("covered");
        QTest::newRow("opaque window over it all") << "opaque" << true;
        QTest::newRow("over part of it") << "part" << false;
        QTest::newRow("half see-through") << "opacity" << false;
        QTest::newRow("override-redirect (a menu, an overlay)") << "override" << false;
        QTest::newRow("stacked below it") << "below" << false;
    }
    void underACompositorWindowsAboveCover()
    {
        QFETCH(QString, cover);
        QFETCH(bool, covered);
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        QVERIFY(c && !xcb_connection_has_error(c));
        const auto disconnect = qScopeGuard([c] { xcb_disconnect(c); });
        const xcb_window_t manager = startFakeCompositor(c);
        const auto endCompositor = qScopeGuard([c, manager] {
            xcb_destroy_window(c, manager);
            xcb_flush(c);
        });
        QPointer<ClockWindow> window = ClockFaces::makeWindow(ClockType::Analog);
        QVERIFY(window);
        const auto destroy = qScopeGuard([&window] { delete window.data(); });
        ClockFace *face = window->face();
        window->move(100, 60);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data(), tempelo_test::stretched(5000)));
        QTRY_VERIFY_WITH_TIMEOUT(window->testAttribute(Qt::WA_TranslucentBackground), tempelo_test::stretched(5000));
        QVERIFY(QTest::qWaitForWindowExposed(window.data(), tempelo_test::stretched(5000)));
        QTRY_VERIFY_WITH_TIMEOUT(face->isActive(), tempelo_test::stretched(5000));

        // Where the new window must not count as covering, an opaque one
        // covers the clock first and goes once the new one is mapped: the
        // face runs again only on a reading of the stacking made after that,
        // the new window in it.
        const xcb_window_t sentinel = covered ? XCB_NONE : makeWindow(c, 1920, 1080, false);
        if (!covered) {
            xcb_map_window(c, sentinel);
            xcb_flush(c);
            QTRY_VERIFY_WITH_TIMEOUT(!face->isActive(), tempelo_test::stretched(5000));
        }
        const int width = cover == QLatin1String("part") ? 100 + window->width() / 2 : 1920;
        const xcb_window_t w = makeWindow(c, width, 1080, cover == QLatin1String("override"));
        if (cover == QLatin1String("opacity")) {
            const uint32_t half = 0x7fffffff;
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, x11Atom(c, "_NET_WM_WINDOW_OPACITY"), XCB_ATOM_CARDINAL,
                                32, 1, &half);
        }
        if (cover == QLatin1String("below")) {
            const uint32_t below = XCB_STACK_MODE_BELOW;
            xcb_configure_window(c, w, XCB_CONFIG_WINDOW_STACK_MODE, &below);
        }
        xcb_map_window(c, w);
        xcb_flush(c);
        if (covered) {
            QTRY_VERIFY_WITH_TIMEOUT(!face->isActive(), tempelo_test::stretched(5000));
            xcb_unmap_window(c, w);
            xcb_flush(c);
            QTRY_VERIFY_WITH_TIMEOUT(face->isActive(), tempelo_test::stretched(5000));
        } else {
            xcb_destroy_window(c, sentinel);
            xcb_flush(c);
            QTRY_VERIFY_WITH_TIMEOUT(face->isActive(), tempelo_test::stretched(5000));
        }
        xcb_destroy_window(c, w);
        xcb_flush(c);
    }

    // Ctrl and the wheel over a wallpaper with no compositor: each step
    // read the screenful beneath the window there and then (12 MB a step on
    // a large screen), so a quick scroll kept the program busy long after
    // it ended and a quit waited behind it. A burst of steps reads nothing
    // while it lasts and once when it settles: the wallpaper beneath the
    // window where it came to rest.
    void wheelBurstReadsTheDesktopOnceItSettles()
    {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        QVERIFY(c && !xcb_connection_has_error(c));
        const auto disconnect = qScopeGuard([c] { xcb_disconnect(c); });
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_pixmap_t wallpaper = xcb_generate_id(c);
        xcb_create_pixmap(c, screen->root_depth, wallpaper, screen->root, screen->width_in_pixels,
                          screen->height_in_pixels);
        const xcb_gcontext_t gc = xcb_generate_id(c);
        const uint32_t colour = 0x3c8d5a;
        xcb_create_gc(c, gc, wallpaper, XCB_GC_FOREGROUND, &colour);
        const xcb_rectangle_t all{0, 0, screen->width_in_pixels, screen->height_in_pixels};
        xcb_poly_fill_rectangle(c, wallpaper, gc, 1, &all);
        xcb_free_gc(c, gc);
        const xcb_atom_t published = x11Atom(c, "_XROOTPMAP_ID");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, published, XCB_ATOM_PIXMAP, 32, 1, &wallpaper);
        xcb_flush(c);
        const auto unpublish = qScopeGuard([c, screen, published, wallpaper] {
            xcb_delete_property(c, screen->root, published);
            xcb_free_pixmap(c, wallpaper);
            xcb_flush(c);
        });
        QTRY_VERIFY_WITH_TIMEOUT(RootWallpaper::shared().isPublished(), tempelo_test::stretched(5000));

        QPointer<ClockWindow> window = ClockFaces::makeWindow(ClockType::Analog);
        QVERIFY(window);
        const auto destroy = qScopeGuard([&window] { delete window.data(); });
        window->move(100, 60);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data(), tempelo_test::stretched(5000)));
        auto *backdrop = window->findChild<WallpaperBackdrop *>();
        QVERIFY(backdrop);
        const auto pixelSize = [&window] { return DevicePixels::of(QRect(QPoint(), window->size()), window->devicePixelRatioF()).size(); };
        QTRY_VERIFY_WITH_TIMEOUT(backdrop->isActive() && backdrop->piece().size() == pixelSize(),
                                 tempelo_test::stretched(5000));

        const int before = backdrop->reads();
        const QSize startSize = window->size();
        const QPointF middle = QRectF(window->rect()).center();
        for (int step = 0; step < 40; ++step) {
            // Larger for half the burst, then smaller again.
            QWheelEvent wheel(middle, window->mapToGlobal(middle), QPoint(), QPoint(0, step < 20 ? 120 : -120),
                              Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(window.data(), &wheel);
            if (step == 19)
                QVERIFY(window->size() != startSize);
        }
        QCOMPARE(backdrop->reads(), before);
        QTRY_VERIFY_WITH_TIMEOUT(backdrop->piece().size() == pixelSize() && backdrop->reads() > before,
                                 tempelo_test::stretched(5000));
        QCOMPARE(backdrop->reads(), before + 1);
        const QImage &piece = backdrop->piece();
        for (const QPoint &p : {QPoint(0, 0), QPoint(piece.width() - 1, piece.height() - 1)})
            QCOMPARE(piece.pixel(p), qRgb(0x3c, 0x8d, 0x5a));
    }
};

TEMPELO_TEST_MAIN(TestClockWindowX11)

} // namespace xtst_ClockWindow

#include "xtst_ClockWindow.moc"
