#pragma once

// Another program the user types into while the program opens a window by
// itself: xedit, editing a file of its own. What reached it of the keys the
// X server typed is read back from the file it saves.

#include "X11Process.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace tempelo_test {

class TypingElsewhere
{
public:
    TypingElsewhere() { m_editor.start(QStringLiteral("xedit"), {path()}); }
    ~TypingElsewhere()
    {
        stopTyping();
        stopHelper(m_editor);
    }
    TypingElsewhere(const TypingElsewhere &) = delete;
    TypingElsewhere &operator=(const TypingElsewhere &) = delete;

    // Waits for the editor's window and gives it the keyboard, as the user
    // clicking into it, the pointer left over it; false when either did not
    // come about in time.
    bool takeKeyboard()
    {
        const QRegularExpression title(QStringLiteral("^xedit"));
        QList<X11Window> shown;
        if (m_window == XCB_NONE
            && !waitUntil([&] { return !(shown = visibleWindows(title)).isEmpty(); }, stretched(10000)))
            return false;
        if (m_window == XCB_NONE)
            m_window = shown.first().id;
        runTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id()});
        const QRect place = framedPlaceOf(m_window);
        runTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(place.center().x()),
                                            QString::number(place.center().y())});
        return waitUntil([this] { return hasKeyboard(); }, stretched(10000));
    }

    xcb_window_t window() const { return m_window; }
    QString id() const { return QString::number(m_window); }
    bool hasKeyboard() const { return m_window != XCB_NONE && rootWindowProperty("_NET_ACTIVE_WINDOW") == m_window; }

    // Types text key by key, one every keyDelay ms, into whatever has the
    // keyboard, as the X server's keys; returns at once. A line ends in
    // Return ("\n" would go as Linefeed, which xedit takes as a new line
    // indented as the one before).
    void startTyping(const QString &text, int keyDelay)
    {
        m_typed += text;
        QString keys = text;
        keys.replace(QLatin1Char('\n'), QLatin1Char('\r'));
        m_typing.start(QStringLiteral("xdotool"),
                       {QStringLiteral("type"), QStringLiteral("--delay"), QString::number(keyDelay), keys});
        m_typing.waitForStarted();
    }
    bool typing() const { return m_typing.state() != QProcess::NotRunning; }
    bool waitForTyping(int milliseconds) { return !typing() || m_typing.waitForFinished(milliseconds); }
    // All that was typed into it so far.
    QString typed() const { return m_typed; }

    // Saves what the editor holds (Ctrl+X, Ctrl+S, typed while it has the
    // keyboard) and waits until the file holds what was typed; what it
    // holds then.
    QString saved()
    {
        runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+x"), QStringLiteral("ctrl+s")});
        QString held;
        waitUntil(
            [&] {
                QFile file(path());
                held = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
                return held == m_typed;
            },
            stretched(5000));
        return held;
    }

private:
    QString path() const { return m_dir.filePath(QStringLiteral("typed.txt")); }
    void stopTyping()
    {
        if (m_typing.state() != QProcess::NotRunning) {
            m_typing.kill();
            m_typing.waitForFinished(2000);
        }
    }

    QTemporaryDir m_dir;
    QProcess m_editor;
    QProcess m_typing;
    xcb_window_t m_window = XCB_NONE;
    QString m_typed;
};

// Lines of a program indented with tabs, and a table whose columns a tab
// parts, as the user types them: each line ends in a new line.
inline QString indentedCode()
{
    return QStringLiteral("int count(const char *s)\n{\n\tint n = 0;\n\tfor (; *s; ++s) {\n\t\tif (*s == ' ')\n"
                          "\t\t\tcontinue;\n\t\tn += 1;\n\t}\n\treturn n;\n}\n");
}
inline QString tabSeparatedTable()
{
    return QStringLiteral("name\tteam\troom\tstarts\nAnn Lee\tsales\t2 B\t9:30\nBo Chen\tdesign\t4 A\t10:00\n"
                          "Cy Diaz\tsupport\t1 C\t8:15\n");
}

} // namespace tempelo_test
