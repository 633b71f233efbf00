#pragma once

// Another program in front of everything, holding the keyboard: an xterm
// made fullscreen as the user does it (wmctrl on the active window), as a
// film or a talk's slides would be. Without a window manager it is sized to
// the screen and given the keyboard by hand.

#include "X11Process.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

namespace tempelo_test {

class FullscreenTerminal
{
public:
    FullscreenTerminal() = default;
    ~FullscreenTerminal() { stopHelper(m_terminal); }
    FullscreenTerminal(const FullscreenTerminal &) = delete;
    FullscreenTerminal &operator=(const FullscreenTerminal &) = delete;

    // Starts it and waits until it covers the screen with the keyboard;
    // false when that did not come about in time.
    bool cover(bool managed)
    {
        m_terminal.start(QStringLiteral("xterm"), {QStringLiteral("-title"), QStringLiteral("Fullscreen terminal"),
                                                   QStringLiteral("-geometry"), QStringLiteral("80x24+40+40")});
        if (!m_terminal.waitForStarted(5000))
            return false;
        QStringList ids;
        if (!waitUntil([&] { return !(ids = windowsNamed(QStringLiteral("Fullscreen terminal"))).isEmpty(); },
                       stretched(20000)))
            return false;
        m_window = xcb_window_t(ids.first().toULong());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        if (managed) {
            runTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), ids.first()});
            if (!waitUntil([this] { return rootWindowProperty("_NET_ACTIVE_WINDOW") == m_window; }, stretched(10000)))
                return false;
            runTool(QStringLiteral("wmctrl"),
                    {QStringLiteral("-r"), QStringLiteral(":ACTIVE:"), QStringLiteral("-b"), QStringLiteral("add,fullscreen")});
            return waitUntil(
                [&] {
                    return hasWindowState(m_window, "_NET_WM_STATE_FULLSCREEN")
                           && framedPlaceOf(m_window).contains(screen.center());
                },
                stretched(10000));
        }
        runTool(QStringLiteral("xdotool"),
                {QStringLiteral("windowmove"), ids.first(), QStringLiteral("0"), QStringLiteral("0"),
                 QStringLiteral("windowsize"), ids.first(), QString::number(screen.width()),
                 QString::number(screen.height()), QStringLiteral("windowfocus"), ids.first()});
        return waitUntil([&] { return framedPlaceOf(m_window).size() == screen.size(); }, stretched(10000));
    }

    xcb_window_t window() const { return m_window; }

private:
    QProcess m_terminal;
    xcb_window_t m_window = XCB_NONE;
};

} // namespace tempelo_test
