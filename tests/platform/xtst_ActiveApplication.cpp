/*
 * Checks what is read about the active window against properties the test writes itself through
 * its own xcb connection. One window gets a class, an application id and a process id, and the
 * root window then names it as active. The facts must match those values, and the read must fail
 * once the root names no window.
 */
#include "TestMain.h"
#include "X11Atoms.h"

#include "platform/ActiveApplication.h"

#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace xtst_ActiveApplication {

// What a window manager publishes, set by hand on a bare X server.
class TestActiveApplicationX11 : public QObject
{
    Q_OBJECT

private slots:
    void readsTheActiveWindow()
    {
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("XDG_SESSION_TYPE");
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        QVERIFY(c && !xcb_connection_has_error(c));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const xcb_window_t window = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        // Two strings, each ended by a null: sizeof counts all 16 bytes, where strlen would stop
        // after the 6 of "player" and lose the class name.
        const char wmClass[] = "player\0ExPlayer";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            sizeof wmClass, wmClass);
        const char gtk[] = "org.example.Player";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, x11Atom(c, "_GTK_APPLICATION_ID"), x11Atom(c, "UTF8_STRING"),
                            8, uint32_t(std::strlen(gtk)), gtk);
        // The test's own process id, so the program expected below is this executable's file name.
        const uint32_t pid = uint32_t(::getpid());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, x11Atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, x11Atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32, 1,
                            &window);
        xcb_flush(c);
        // Waiting for any reply is a round trip: the server handles a connection's requests in
        // order, so the properties are set before they are read. The reply is the caller's to
        // free.
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

        ActiveApplication::WindowFacts facts;
        QVERIFY(ActiveApplication::activeWindowFacts(facts));
        QCOMPARE(facts.gtkApplicationId, QStringLiteral("org.example.Player"));
        QCOMPARE(facts.wmClassInstance, QStringLiteral("player"));
        QCOMPARE(facts.wmClassName, QStringLiteral("ExPlayer"));
        QCOMPARE(facts.program, QFileInfo(QCoreApplication::applicationFilePath()).fileName());

        // The property stays but holds no window, which is different from deleting it.
        const xcb_window_t none = XCB_WINDOW_NONE;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, x11Atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32, 1,
                            &none);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        QVERIFY(!ActiveApplication::activeWindowFacts(facts));
        xcb_disconnect(c);
    }
};

TEMPELO_TEST_MAIN(TestActiveApplicationX11)

} // namespace xtst_ActiveApplication

#include "xtst_ActiveApplication.moc"
