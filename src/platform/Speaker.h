#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Speaker;

// What a user of the shared speaker hears back from it.
class SpeakerDelegate
{
public:
    virtual ~SpeakerDelegate() = default;
    // finished: true when the text was spoken to its end, false when stopped.
    virtual void speakerWithController(Speaker *speaker, bool finished) = 0;
    // The word about to be heard (its place in text, the whole text spoken),
    // as its sound reaches the output.
    virtual void speechSynthesizer(int location, int length, const QString &text)
    {
        Q_UNUSED(location);
        Q_UNUSED(length);
        Q_UNUSED(text);
    }
};

// The program's one voice: it holds the text to speak and a voice, speaks at
// about 160 words a minute and passes each word as it is heard and the end
// of each utterance to one delegate. A text the engine cannot speak is asked
// for once more, then spoken by the engine's next voice, then by any other
// engine a synthesizer offers; the delegate hears one end, unfinished only
// when none could speak it. Every play makes a new synthesizer and the line
// before gives way, so at any moment one text is spoken program-wide and
// the last user to install itself hears the reports. Lines played in turn
// (alarms' messages) are the exception: each waits for the lines played in
// turn before it and reports to a delegate of its own, so alarms due
// together are all heard. A stop reports its unfinished end before it
// returns. Main thread only; the speech is made and played off it.
class Speaker : public QObject
{
    Q_OBJECT
public:
    // One utterance engine. The product speaks through flite into the audio
    // engine; tests install engines that speak nothing.
    class Synthesizer
    {
    public:
        virtual ~Synthesizer() = default;
        // voiceName: a short voice name, empty for the default voice.
        virtual void speak(const QString &text, const QString &voiceName, double wordsPerMinute) = 0;
        virtual void stop() = 0;
        virtual bool isSpeaking() const = 0;
        virtual void setVolume(double volume) = 0;

        // Another way to speak: an engine by name and one of its voices
        // (empty: the default engine, the engine's default voice).
        struct Route
        {
            QString engine;
            QString voiceName;
        };
        // Speaks through the named engine from then on; set before speak().
        virtual void setEngine(const QString &engine) { Q_UNUSED(engine); }
        // Where to turn, in order, when the engine cannot speak a text with
        // this voice: its next voice, then any other engine.
        virtual QList<Route> fallbacks(const QString &voiceName) const
        {
            Q_UNUSED(voiceName);
            return {};
        }
        // The short names of the engine's voices, its default first.
        virtual QStringList voiceNames() const { return {}; }

        // Called for each word of the text as its sound is heard, in order,
        // all of them before the end of an utterance spoken to its end.
        std::function<void(qsizetype location, qsizetype length)> willSpeakWord;
        // Called once per utterance with true when it ran to its end.
        std::function<void(bool finished)> didFinishSpeaking;
        // Called instead when the engine could not speak the text.
        std::function<void()> didFail;
    };
    using SynthesizerFactory = std::function<std::unique_ptr<Synthesizer>()>;

    static constexpr const char *voicePrefix = "com.apple.speech.synthesis.voice.";
    static constexpr int wordsPerMinute = 160;

    explicit Speaker(QObject *parent = nullptr);
    ~Speaker() override;

    // The full identifier; setting a short name puts the prefix in front.
    QString voice() const { return m_voice; }
    void setVoice(const QString &shortName);
    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    // Not owned; a delegate that goes away clears itself first.
    SpeakerDelegate *delegate() const { return m_delegate; }
    void setDelegate(SpeakerDelegate *delegate) { m_delegate = delegate; }
    // Stored as given (0-100); also applied to the synthesizer held now.
    float volume() const { return m_volume; }
    void setVolume(float volume);

    void play();
    void playWithDefaultVoice();
    void stop();
    bool isSpeaking() const;

    // Speaks the text with the default voice in its turn: at once when no
    // other line played in turn speaks (anything else speaking gives way),
    // otherwise after the lines played in turn before it. Its reports go to
    // `delegate`, which becomes the speaker's delegate as it starts, and
    // only to it, whoever sets the delegate meanwhile. A play or stop
    // affects the line speaking, never the lines waiting; a play that cuts
    // a line in turn short reports its unfinished end to its delegate.
    void playInTurnWithDefaultVoice(const QString &text, SpeakerDelegate *delegate);
    // Takes the delegate's lines played in turn back: a waiting one is never
    // spoken, a speaking one stops and the next in turn starts. The delegate
    // hears nothing more of them.
    void withdraw(SpeakerDelegate *delegate);
    // Whether the line speaking now was played in turn.
    bool isSpeakingInTurn() const;
    // Lines played in turn that wait behind the one speaking.
    int waitingLines() const { return int(m_waiting.size()); }
    // The short names of the voices the speech engine offers, its default first.
    static QStringList availableVoices();

    // Tests replace the engine; empty restores flite.
    static void setSynthesizerFactory(SynthesizerFactory factory);

private:
    struct Line
    {
        QString text;
        SpeakerDelegate *delegate = nullptr;
    };

    void start(const QString &voiceName);
    void speakRoute();
    void startInTurn(const Line &line);
    // The end of the line speaking: its report, then the next line in turn.
    void lineEnded(bool finished);
    // Who hears the line speaking now.
    SpeakerDelegate *listener() const;

    std::unique_ptr<Synthesizer> m_synth;
    // Synthesizers given way, kept while a report of theirs may be running.
    std::vector<std::unique_ptr<Synthesizer>> m_retired;
    int m_reporting = 0;
    QString m_voice = QString::fromLatin1(voicePrefix) + QStringLiteral("Alex");
    QString m_text = QStringLiteral("Anna has apples.");
    SpeakerDelegate *m_delegate = nullptr;
    float m_volume = 100;
    // How the text of this play is tried, and which try speaks it now.
    QList<Synthesizer::Route> m_routes;
    qsizetype m_route = 0;
    bool m_volumeHeld = false;
    // The text of this play, which its word reports refer to.
    QString m_spoken;
    // The line played in turn speaking now, if one is, and those waiting.
    std::optional<Line> m_inTurn;
    QList<Line> m_waiting;
};

// The program's speaker, made on first use.
Speaker &speaker();
