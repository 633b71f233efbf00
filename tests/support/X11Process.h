#pragma once

// Drives and looks at the built program on a real X server: the window
// manager it runs under, and its windows found, measured and clicked with
// xdotool. Only top-level windows are found this way; embedded ones (tray
// icons) need the window tree.

#include "ProgramProcess.h"

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace tempelo_test {

// Runs a tool to its end and gives its standard output, trimmed.
inline QString runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Visible windows titled exactly `name`, as X ids.
inline QStringList windowsNamed(const QString &name)
{
    const QString out = runTool("xdotool", {"search", "--onlyvisible", "--name", "^" + name + "$"});
    return out.isEmpty() ? QStringList{} : out.split('\n');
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
// xdotool reports, this is right for windows the window manager frames.
inline QPoint clientOrigin(const QString &window)
{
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

inline void click(const QPoint &at)
{
    runTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// Clicks the main item of the menu-bar strip (its rightmost button) and
// gives the main menu popover that opens; empty when none opened.
inline QString openStripMenu(const QRect &strip)
{
    click(QPoint(strip.right() - 14, strip.center().y()));
    QStringList popover;
    for (int i = 0; i < 50 && (popover = windowsNamed("statusMenuPopover")).isEmpty(); ++i)
        QTest::qWait(100);
    // Drawn and mapped before anything clicks into it.
    QTest::qWait(200);
    return popover.isEmpty() ? QString() : popover.first();
}

inline void startWindowManager(QProcess &wm)
{
    wm.start("openbox", {"--sm-disable"});
    QVERIFY(wm.waitForStarted(5000));
    // It takes over the screen before the program's first window maps.
    QTest::qWait(800);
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
