#pragma once

#include <QString>

// The login helper: the autostart entry runs it at login, it starts the main
// program of the installation it belongs to and quits at once. It starts
// nothing else: only a regular executable file at the one place the layout
// fixes, never through a shell. A missing or unusable program is logged and
// the helper still ends without error, so a broken installation never
// bothers the session at every login. A second start of a running main
// program is harmless: the main program is single-instance.
class TempeloHelperApp
{
public:
    TempeloHelperApp() = delete;

    // The main program for a helper in `helperFolder`. Installed, the helper
    // lives in <prefix>/libexec/tempelo and the program in <prefix>/bin; in a
    // build tree both lie side by side.
    static QString mainProgramPath(const QString &helperFolder);

    // Starts the main program detached when it is a regular executable file;
    // true when it was started.
    static bool launchMainProgram(const QString &helperFolder);
};
