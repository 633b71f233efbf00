#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class SpeechUtterance;

// The program's one speech engine: flite, through its own library, on one
// thread of its own for the program's life. flite keeps state that two
// syntheses at once would tear, so lines are made strictly one at a time;
// a new line replaces the one being made or spoken (the Speaker speaks one
// text program-wide, lines waiting their turn with it), which stops at its
// next piece. Each line knows where in its sound each word of its text
// begins. A failure inside flite fails that line instead of ending the
// program.
class SpeechSynthesis
{
public:
    // The voices, by the short names the voice menus show, the default first.
    static QStringList voiceNames();
    // flite speaks about this many words a minute at its own pace.
    static constexpr double normalWordsPerMinute = 205.0;

    // The engine, its thread started on first use and kept to the end.
    static SpeechSynthesis &instance();

    // Starts making the text in the named voice (an unknown or empty name:
    // the default voice) at the given pace; the line fills as it is made.
    // The line made or spoken before is cancelled.
    std::shared_ptr<SpeechUtterance> speak(const QString &text, const QString &voiceName, double wordsPerMinute);

    // How many flite engines this process started: one at most, whatever
    // asks for speech how often.
    static int enginesStarted();

private:
    SpeechSynthesis();
    ~SpeechSynthesis() = delete;
    struct Worker;
    Worker *m_worker;
};
