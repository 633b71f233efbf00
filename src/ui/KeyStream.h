#pragma once

#include <QObject>

#include <functional>
#include <limits>

class RawInputWatcher;

// What the user types, read as streams: a run of key presses with no pause
// longer than gapMsec between two of them, whichever programs the keys went
// to. A window that takes the keyboard by itself acts only on a stream that
// began after it could be seen and had the keyboard (UnseenKeyGuard): one
// that began before was meant for something else, however long it goes on.
//
// It hears the presses of every program where the X server tells of them
// (RawInputWatcher), else only the program's own. A pointer press, or a
// key pressed with Alt or Super held (the window manager's switcher), is the
// user's turn to something: the next key starts a new stream. Main thread
// only.
class KeyStream : public QObject
{
    Q_OBJECT
public:
    // Longer than a typist's pause between two keys of a line or between two
    // lines (0.2 to 0.5 s even when copying a table), shorter than the look
    // a user gives a window that came before pressing a key on it.
    static constexpr qint64 gapMsec = 700;
    // Before any time the clock reads.
    static constexpr qint64 longAgo = std::numeric_limits<qint64>::min() / 2;

    static KeyStream &instance();
    ~KeyStream() override;

    // Milliseconds on a clock that never goes back; the steady clock unless
    // set (tests set one they move by hand; an empty one sets it back).
    static void setClock(std::function<qint64()> clock);
    static qint64 now();

    // Whether the presses typed for other programs reach it too.
    bool hearsEveryProgram() const { return m_hearsEveryProgram; }
    // For tests: as if the X server told of every program's presses (the
    // test then tells of them by notePress) or did not.
    void setHearsEveryProgram(bool hears) { m_hearsEveryProgram = hears; }

    // A key went down (or repeats) somewhere, now; `chord`: with Alt or
    // Super held, the user turning to something (the key after it starts a
    // stream).
    void notePress(bool chord = false);
    // The user turned to something: a click, a switch of window.
    void noteTurn();
    // The keyboard came to a window without a word of where the user was
    // typing: a stream that began long before is taken to go on, until the
    // next pause.
    void assumeTyping();

    // When the stream a key pressed now belongs to began: now, if it would
    // start one.
    qint64 streamStart() const;

private:
    KeyStream();

    bool m_hearsEveryProgram = false;
    RawInputWatcher *m_watcher = nullptr;
    qint64 m_lastPress = longAgo;
    qint64 m_start = longAgo;
    // The next press starts a new stream whatever the pause before it.
    bool m_turned = false;
};
