#pragma once

class AppDelegate;

// Program start: creates the Qt application, runs the launch steps and the
// event loop, and ends cleanly on the quit action, SIGINT and SIGTERM.
class Application
{
public:
    static int run(int argc, char **argv);
    // Turns SIGINT/SIGTERM into an orderly quit of the running event loop.
    static void installQuitSignalHandlers();

private:
    // The launch sequence, run once the application object exists.
    static void launch(AppDelegate &delegate);
    // Leaves nothing unsaved behind, whatever ended the event loop.
    static void terminate(AppDelegate &delegate);
};
