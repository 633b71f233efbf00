#pragma once

// Drives and looks at the built program on a real X server: the window
// manager it runs under, and its windows found in the window tree, measured
// and clicked with xdotool.

#include "ProgramProcess.h"
#include "X11Windows.h"

#include <QDir>
#include <QFile>
#include <QColor>
#include <QColorDialog>
#include <QLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QStandardPaths>
#include <QTime>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <limits>

namespace tempelo_test {

// Runs a tool to its end and gives its standard output, trimmed.
inline QString runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(stretched(10000));
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Grabs a window (the whole screen by default) into the run's temporary
// folder as "tempelo-<test>-<name>.png", kept when the run fails; its path.
inline QString screenshotOf(const QString &test, const QString &name, const QString &window = QStringLiteral("root"))
{
    const QString path = QDir::temp().filePath(QStringLiteral("tempelo-%1-%2.png").arg(test, name));
    runTool("import", {"-window", window, path});
    qInfo().noquote() << "screenshot:" << path;
    return path;
}

// Visible windows whose title matches `title`, anywhere in the tree.
inline QList<X11Window> visibleWindows(const QRegularExpression &title)
{
    QList<X11Window> shown;
    for (const X11Window &w : windowTree()) {
        if (w.viewable && title.match(w.name).hasMatch())
            shown << w;
    }
    return shown;
}

// Visible windows titled exactly `name`, as X ids the tools take.
inline QStringList windowsNamed(const QString &name)
{
    QStringList ids;
    for (const X11Window &w :
         visibleWindows(QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(name)))))
        ids << QString::number(w.id);
    return ids;
}

// The first window titled to match `title` (a regular expression) that
// `program` shows; empty while there is none.
inline QString windowOf(const QProcess &program, const QString &title)
{
    return runTool("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(program.processId()),
                               "--name", title})
        .section('\n', 0, 0);
}

inline QRect geometryOf(const QString &window)
{
    const QString out = runTool("xdotool", {"getwindowgeometry", "--shell", window});
    QHash<QString, int> v;
    for (const QString &line : out.split('\n')) {
        const auto kv = line.split('=');
        if (kv.size() == 2)
            v[kv[0]] = kv[1].toInt();
    }
    return QRect(v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]);
}

// Where the window's own content starts on the screen. Unlike the position
// xdotool reports, this is right for windows the window manager frames. A
// window just shown may still be placed, by the manager or by itself: the
// answer is where it has stayed for a moment.
inline QPoint clientOrigin(const QString &window)
{
    const auto read = [&] {
        const QString out = runTool("xwininfo", {"-id", window});
        QPoint origin;
        for (const QString &line : out.split('\n')) {
            const QString trimmed = line.trimmed();
            if (trimmed.startsWith("Absolute upper-left X:"))
                origin.setX(trimmed.section(':', 1).trimmed().toInt());
            else if (trimmed.startsWith("Absolute upper-left Y:"))
                origin.setY(trimmed.section(':', 1).trimmed().toInt());
        }
        return origin;
    };
    QPoint origin = read();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < stretched(5000)) {
        QTest::qWait(250);
        const QPoint again = read();
        if (again == origin)
            break;
        origin = again;
    }
    return origin;
}

// The middle of widget in content's coordinates; null when there is no widget.
inline QPoint centreIn(QWidget *widget, QWidget *content)
{
    return widget ? widget->mapTo(content, widget->rect().center()) : QPoint();
}

// The first visible window titled `name` of exactly that size; empty when none.
inline QString windowOfSize(const QString &name, const QSize &size)
{
    for (const QString &id : windowsNamed(name)) {
        if (geometryOf(id).size() == size)
            return id;
    }
    return {};
}

// Waits by the clock until `done` holds; true when it did in time. QTRY
// counts its steps, not the time its checks take, and a check that runs a
// tool or walks the window tree takes long on a busy machine.
inline bool waitUntil(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > milliseconds)
            return false;
        QTest::qWait(50);
    }
    return true;
}

// Waits for `done`, asking by `ask` at once and again each second while it is
// not: a window manager busy with many programs starting at once has at
// times let a request go, and on such a machine a count of polls is many
// seconds. How many times it asked goes to *asked.
inline bool waitUntilAsking(const std::function<void()> &ask, const std::function<bool()> &done, int milliseconds,
                            int *asked = nullptr)
{
    QElapsedTimer since;
    int count = 0;
    const bool got = waitUntil(
        [&] {
            if (count == 0 || since.elapsed() >= 1000) {
                ask();
                ++count;
                since.start();
            }
            return done();
        },
        milliseconds);
    if (asked)
        *asked = count;
    return got;
}

// The windows titled exactly `title` once `count` of them show, waited for as
// long as the program that makes them may still be starting. Started beside
// the suite's other tests, a program gets a share of a core: its first
// windows come in a third of a second on a quiet machine and in half a minute
// at a load of fifty, and the load average read as the wait begins lags what
// the start meets. So the wait is bounded by what the start costs the
// program, not by wall time: it ends without them once the program has
// ended, has spent more of the processor than any start takes (a start
// spends well under a second of it), or has stood still for a long while,
// spending nothing (a hang); and, as a last bound, after four minutes. Why
// it stopped waiting goes to the test's log.
inline QStringList windowsOfProgram(const QProcess &program, const QString &title, int count = 1)
{
#if defined(__SANITIZE_ADDRESS__)
    constexpr qint64 startCpuNs = 30'000'000'000;
#else
    constexpr qint64 startCpuNs = 10'000'000'000;
#endif
    // Longer than any wait of the start on another program (the session
    // bus, the window manager) that spends nothing meanwhile.
    constexpr qint64 stillMsec = 60'000;
    constexpr qint64 lastBoundMsec = 240'000;
    const CpuTime cpu(program.processId());
    QElapsedTimer still, since;
    still.start();
    since.start();
    qint64 spent = 0;
    QStringList shown;
    QString gaveUp;
    waitUntil(
        [&] {
            if ((shown = windowsNamed(title)).size() == count)
                return true;
            if (program.state() != QProcess::Running) {
                gaveUp = QStringLiteral("the program ended");
                return true;
            }
            if (const qint64 now = cpu.spent(); now != spent) {
                spent = now;
                still.restart();
            }
            if (spent > startCpuNs)
                gaveUp = QStringLiteral("the program spent %1 s of the processor").arg(spent / 1'000'000'000);
            else if (still.elapsed() > stillMsec)
                gaveUp = QStringLiteral("the program stood still for %1 s").arg(stillMsec / 1000);
            else if (since.elapsed() > lastBoundMsec)
                gaveUp = QStringLiteral("%1 s went by").arg(lastBoundMsec / 1000);
            return !gaveUp.isEmpty();
        },
        std::numeric_limits<int>::max());
    if (shown.size() == count)
        return shown;
    qWarning().noquote() << "no" << count << "window(s) titled" << title << "came:" << gaveUp << "; shown:" << shown;
    return {};
}

// Waits for a second of the minute that leaves `seconds` before the next,
// so that two grabs of a clock compared are not of two minutes.
inline void waitForMinuteRoom(int seconds)
{
    while (QTime::currentTime().second() < 1 || QTime::currentTime().second() > 59 - seconds)
        QTest::qWait(200);
}

// Clicks what opens a window of its own (a popup list, a popover) and waits
// until a new window covers `next`, the place the next click goes to; a
// tooltip or a window still on its way does not count. False when none did.
inline bool clickOpening(const QPoint &at, const QPoint &next, int milliseconds = 20000)
{
    QSet<xcb_window_t> before;
    for (const X11Window &w : windowTree())
        before.insert(w.id);
    runTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    const bool opened = waitUntil(
        [&] {
            const QList<X11Window> all = windowTree();
            return std::any_of(all.begin(), all.end(), [&](const X11Window &w) {
                return w.viewable && !before.contains(w.id) && w.geometry.contains(next);
            });
        },
        milliseconds);
    if (!opened) {
        // What the screen held instead, kept with the failed run.
        const QString shot = QDir::temp().filePath(QStringLiteral("click-opening-failed.png"));
        runTool("import", {"-window", "root", shot});
        qWarning().noquote() << "nothing opened over" << next << "after a click at" << at << "; screen:" << shot;
        for (const X11Window &w : windowTree()) {
            if (w.viewable)
                qWarning().noquote() << (before.contains(w.id) ? " " : "+") << w.name << w.geometry;
        }
    }
    return opened;
}

// Moves a top-level window and waits until the window manager has moved it,
// so that what is measured next is its new place. xdotool's own wait gives
// up after a second, which a busy machine can take.
inline void moveWindow(const QString &window, const QPoint &to)
{
    const QRect before = geometryOf(window);
    if (before.topLeft() == to)
        return;
    runTool("xdotool", {"windowmove", "--sync", window, QString::number(to.x()), QString::number(to.y())});
    QElapsedTimer waited;
    waited.start();
    while (geometryOf(window) == before && waited.elapsed() < stretched(10000))
        QTest::qWait(50);
}

inline void click(const QPoint &at)
{
    runTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// A right click at `at` (screen) opens `program`'s main menu, which a click
// on the desktop's far corner closes again; false, with a screenshot named
// `shot` of `test`, when the menu does not open or does not close.
inline bool rightClickOpensMenu(const QProcess &program, const QPoint &at, const QString &test, const QString &shot)
{
    runTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "3"});
    if (!waitUntil([&] { return !windowOf(program, "^statusMenuPopover$").isEmpty(); }, 15000)) {
        screenshotOf(test, shot);
        return false;
    }
    click(QPoint(1900, 1060));
    return waitUntil([&] { return windowOf(program, "^statusMenuPopover$").isEmpty(); }, 15000);
}

// The X window that has the keyboard, as the tools name it.
inline QString focusedWindow()
{
    return runTool("xdotool", {"getwindowfocus"}).trimmed();
}

// Where the swatch of `colour` lies in a colour panel of `panelSize`, or a
// null point when it is no basic colour. A panel of our own, built as the
// program builds its own and of that size, has the same layout.
inline QPoint basicSwatchIn(const QSize &panelSize, const QColor &colour)
{
    int index = -1;
    for (int i = 0; i < 48 && index < 0; ++i) {
        if (QColorDialog::standardColor(i).rgb() == colour.rgb())
            index = i;
    }
    if (index < 0)
        return {};
    QColorDialog panel;
    panel.setOptions(QColorDialog::ShowAlphaChannel | QColorDialog::DontUseNativeDialog | QColorDialog::NoButtons);
    panel.resize(panelSize);
    panel.ensurePolished();
    if (panel.layout())
        panel.layout()->activate();
    // The basic colours are the well of six rows and eight columns, filled
    // column by column.
    constexpr int rows = 6;
    constexpr int columns = 8;
    for (const QWidget *well : panel.findChildren<QWidget *>()) {
        const QByteArray kind = well->metaObject()->className();
        if (!(kind.contains("WellArray") || kind.contains("ColorWell")) || well->height() < well->width() / 2)
            continue;
        const QSizeF cell(well->width() / double(columns), well->height() / double(rows));
        const QPointF centre((index / rows + 0.5) * cell.width(), (index % rows + 0.5) * cell.height());
        return well->mapTo(&panel, centre.toPoint());
    }
    return {};
}

// Sets a colour in the colour panel, moved to `to` first, until `taken`
// holds; true when it did. A basic colour is picked by a click on its
// swatch, which the pointer reaches whatever window has the keyboard: the
// walk-throughs that call this are about the colour, and the panel's
// keyboard has a walk-through of its own. Any other colour is typed into
// the text field at `field`: the panel has the keyboard from the click on
// its well; a click into the field that lands before the panel has its
// place is made again. Keys go to the server in order behind the click, so
// they reach the field that the click focused.
inline bool chooseColour(const QString &panel, const QPoint &to, const QPoint &field, const QString &colour,
                         const std::function<bool()> &taken)
{
    moveWindow(panel, to);
    if (const QPoint swatch = basicSwatchIn(geometryOf(panel).size(), QColor(colour)); !swatch.isNull()) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            click(clientOrigin(panel) + swatch);
            if (waitUntil(taken, stretched(5000)))
                return true;
        }
    }
    const auto focused = [&](int milliseconds) {
        return waitUntil([&] { return focusedWindow() == panel; }, stretched(milliseconds));
    };
    // The well's click gives the panel the keyboard (its own walk-through
    // holds that); here a panel left without it is clicked into, as a user
    // would, and then offered to the manager: on a loaded server the manager
    // may pass over the toolkit's request, and the walk-through is about the
    // colour, not the focus. openbox may yet keep the focus on its own
    // fallback window; the keys then go to the panel itself, which hands
    // them to the field its click chose whatever window has the keyboard.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QStringList toPanel;
        if (!focused(attempt == 0 ? 5000 : 2000)) {
            click(clientOrigin(panel) + field);
            if (!focused(3000)) {
                runTool("xdotool", {"windowactivate", panel});
                const bool took = waitUntil(
                    [&] {
                        runTool("xdotool", {"windowfocus", panel});
                        return focusedWindow() == panel;
                    },
                    stretched(3000));
                if (!took) {
                    qWarning().noquote() << "the colour panel" << panel << "did not get the keyboard; it stayed on"
                                         << focusedWindow() << "; keys go to the panel itself";
                    toPanel = {"--window", panel};
                }
            }
        }
        click(clientOrigin(panel) + field);
        runTool("xdotool", QStringList{"key"} + toPanel + QStringList{"ctrl+a"});
        runTool("xdotool", QStringList{"type", "--delay", "40"} + toPanel + QStringList{colour});
        runTool("xdotool", QStringList{"key"} + toPanel + QStringList{"Return"});
        if (waitUntil(taken, stretched(5000)))
            return true;
    }
    const QString shot = QDir::temp().filePath(QStringLiteral("type-colour-failed.png"));
    runTool("import", {"-window", "root", shot});
    qWarning().noquote() << "the colour" << colour << "was not taken; focus:" << focusedWindow() << "panel:" << panel
                         << "screen:" << shot;
    for (const X11Window &w : windowTree()) {
        if (w.viewable)
            qWarning().noquote() << " " << w.id << w.name << w.geometry;
    }
    return false;
}

// Grabs `window` until `shows` holds for the picture: the step before it
// has been drawn. The last grab (null when none could be made); `shows` may
// be checked again on it to tell whether it held in time.
inline QImage grabUntil(const QString &window, const std::function<bool(const QImage &)> &shows,
                        int milliseconds = stretched(20000))
{
    const QString path = QDir::temp().filePath(QStringLiteral("tempelo-grab-%1.png").arg(QCoreApplication::applicationPid()));
    QImage grab;
    waitUntil(
        [&] {
            runTool("import", {"-window", window, path});
            grab = QImage(path);
            return !grab.isNull() && shows(grab);
        },
        milliseconds);
    QFile::remove(path);
    return grab;
}

// Grabs `window` until two grabs in a row are alike: what the last step
// started (a slide, a fade, a repaint) has come to rest. A window that never
// rests (a clock with a moving hand) is not for this.
inline QImage settledGrab(const QString &window, int milliseconds = stretched(20000))
{
    QImage last;
    return grabUntil(
        window,
        [&last](const QImage &grab) {
            const bool alike = grab == last;
            last = grab;
            return alike;
        },
        milliseconds);
}

// Clicks the main item of the menu-bar strip (its rightmost button) and
// gives the main menu popover that opens; empty when none opened.
inline QString openStripMenu(const QRect &strip)
{
    click(QPoint(strip.right() - 14, strip.center().y()));
    QStringList popover;
    waitUntil([&] { return !(popover = windowsNamed("statusMenuPopover")).isEmpty(); }, stretched(5000));
    if (popover.isEmpty())
        return {};
    // Where it has stayed, so that a click into it lands on its rows.
    clientOrigin(popover.first());
    return popover.first();
}

// True when `shown` is `colour` as a screen grab gives it back, give or take
// a little rounding.
inline bool showsColour(QRgb shown, const QColor &colour)
{
    return std::abs(qRed(shown) - colour.red()) + std::abs(qGreen(shown) - colour.green())
               + std::abs(qBlue(shown) - colour.blue())
           < 12;
}

// Paints the root window in `colour`, standing in for a wallpaper, again
// until a grab of the screen shows it: a manager just started may still
// clear the root as it sets up. False when it never showed.
inline bool paintWallpaper(const QColor &colour, const QString &test)
{
    const auto paint = [&] {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const uint32_t pixel = (uint32_t(colour.red()) << 16) | (uint32_t(colour.green()) << 8) | uint32_t(colour.blue());
        xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXEL, &pixel);
        xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
        // A reply comes once the server has made the requests before it.
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        xcb_disconnect(c);
    };
    return waitUntil(
        [&] {
            paint();
            return showsColour(QImage(screenshotOf(test, QStringLiteral("wallpaper"))).pixel(10, 10), colour);
        },
        stretched(15000));
}

// Whether a window manager has taken over the screen: it owns WM_S0 and
// has named its check window, which it does once it redirects the root's
// map requests to itself.
inline bool windowManagerRunning()
{
    return selectionOwner("WM_S0") != XCB_NONE && rootWindowProperty("_NET_SUPPORTING_WM_CHECK") != XCB_NONE;
}

// For a test that shows windows of its own on the X server: just started,
// openbox may drop a window's first request to be mapped; a plain window,
// shown again until it is, tells when the manager has settled in.
inline bool windowManagerSettled()
{
    QWidget probe;
    probe.setWindowTitle(QStringLiteral("Manager probe"));
    int tries = 0;
    return waitUntil(
        [&] {
            if (windowsNamed(QStringLiteral("Manager probe")).size() == 1)
                return true;
            if (tries++ % 20 == 0) {
                probe.hide();
                probe.show();
            }
            return false;
        },
        stretched(60000));
}

// The window managers a test may run under, by the name of their program;
// "none" leaves the screen to the programs themselves.
inline QStringList windowManagers()
{
    return {QStringLiteral("openbox"), QStringLiteral("metacity"), QStringLiteral("fluxbox"), QStringLiteral("jwm"),
            QStringLiteral("icewm"), QStringLiteral("xfwm4"), QStringLiteral("none")};
}

// Whether the manager (or the helper) is installed here, with what it needs.
inline bool installed(const QString &program)
{
    if (program == QLatin1String("none"))
        return true;
    if (program == QLatin1String("xfwm4") && QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        return false;
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Starts a window manager (openbox unless named) and waits until it manages
// the screen and maps windows, so the program's first window is placed and
// stacked by it. "none" starts nothing. xfwm4 reads its settings from a
// service on the session bus, and without one it takes no screen: it runs
// with a bus of its own, which ends with it.
inline void startWindowManager(QProcess &wm, const QString &manager = QStringLiteral("openbox"))
{
    if (manager == QLatin1String("none")) {
        QVERIFY2(!windowManagerRunning(), "a window manager still runs");
        return;
    }
    // xfwm4's bus and xfwm4 end together, as the shell is told to end.
    const QString onBus = QStringLiteral(
        "{ read -r address; read -r bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)\n"
        "DBUS_SESSION_BUS_ADDRESS=$address xfwm4 --compositor=off --sm-client-disable &\n"
        "wm=$!\ntrap 'kill $wm; wait $wm; kill $bus; exit 0' TERM\nwait $wm\nkill $bus\n");
    const QHash<QString, QStringList> arguments{
        {QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}},
        {QStringLiteral("xfwm4"), {QStringLiteral("-c"), onBus}},
    };
    // Left by a manager that ran before: only the new one's own says it is
    // up (fluxbox, jwm claim no WM_S0).
    runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-remove"),
                                      QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    wm.start(manager == QLatin1String("xfwm4") ? QStringLiteral("bash") : manager, arguments.value(manager));
    QVERIFY(wm.waitForStarted(5000));
    const auto running = [&manager] {
        return manager == QLatin1String("openbox") ? windowManagerRunning()
                                                   : rootWindowProperty("_NET_SUPPORTING_WM_CHECK") != XCB_NONE;
    };
    QTRY_VERIFY_WITH_TIMEOUT(running() || wm.state() != QProcess::Running, 60000);
    QVERIFY2(wm.state() == QProcess::Running, qPrintable(manager + " ended as it started"));
    // Claiming the screen is not yet mapping windows: a program started
    // then, its first window's request to be mapped dropped, showed no
    // window for good on a loaded machine.
    QVERIFY2(windowManagerSettled(), qPrintable(manager + " mapped no window"));
}

// Ends a helper the test started (window manager, tray host) and waits for it.
inline void stopHelper(QProcess &helper)
{
    if (helper.state() == QProcess::NotRunning)
        return;
    helper.terminate();
    if (!helper.waitForFinished(5000)) {
        helper.kill();
        helper.waitForFinished(2000);
    }
}

} // namespace tempelo_test
