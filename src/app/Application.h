#pragma once

#include <QByteArray>
#include <QString>

class AppDelegate;
class QProcessEnvironment;

// Program start: creates the Qt application, runs the launch steps and the
// event loop, and ends cleanly on the quit action, SIGINT and SIGTERM.
class Application
{
public:
    static int run(int argc, char **argv);
    // What every subsystem offers the delegate and the storyboard; run once
    // before the delegate launches (and by tests that look at every window).
    static void installServices();
    // Turns SIGINT/SIGTERM into an orderly quit of the running event loop.
    static void installQuitSignalHandlers();
    // The Qt platform the program asks for in this environment; empty: Qt's
    // own choice. In a Wayland session with XWayland it runs through X11,
    // where the clock can place itself, keep below other windows and take
    // the shape of its face; a platform the user named stands.
    static QByteArray platformFor(const QProcessEnvironment &environment);
    // Why the program cannot show itself in this environment, in words for
    // the user; empty when it can. It draws through an X server only (under
    // Wayland that is XWayland), and Qt aborts when it finds no display, so
    // this is asked before the application exists. A platform the user named
    // stands.
    static QString missingDisplay(const QProcessEnvironment &environment);

private:
    // The launch sequence, run once the application object exists.
    static void launch(AppDelegate &delegate);
    // Leaves nothing unsaved behind, whatever ended the event loop.
    static void terminate(AppDelegate &delegate);
};
