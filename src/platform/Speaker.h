#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class Speaker;

// What a user of the shared speaker hears back from it.
class SpeakerDelegate
{
public:
    virtual ~SpeakerDelegate() = default;
    // finished: true when the text was spoken to its end, false when stopped.
    virtual void speakerWithController(Speaker *speaker, bool finished) = 0;
    // The word about to be spoken (its place in text). Qt 6.4's speech engines
    // report no word progress, so this is never called here yet; it is kept
    // for engines that will.
    virtual void speechSynthesizer(int location, int length, const QString &text)
    {
        Q_UNUSED(location);
        Q_UNUSED(length);
        Q_UNUSED(text);
    }
};

// The program's one voice: it holds the text to speak and a voice, speaks at
// about 160 words a minute and passes the end of each utterance to one
// delegate. Every play makes a new synthesizer, so at any moment one text is
// spoken program-wide and the last user to install itself hears the reports.
// Main thread only.
class Speaker : public QObject
{
    Q_OBJECT
public:
    // One utterance engine. The product speaks through Qt TextToSpeech; tests
    // install engines that speak nothing.
    class Synthesizer
    {
    public:
        virtual ~Synthesizer() = default;
        // voiceName: a short voice name, empty for the system's default voice.
        virtual void speak(const QString &text, const QString &voiceName, double rate) = 0;
        virtual void stop() = 0;
        virtual bool isSpeaking() const = 0;
        virtual void setVolume(double volume) = 0;
        // Called once per utterance with true when it ran to its end.
        std::function<void(bool finished)> didFinishSpeaking;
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
    // Names of the installed voices joined with "|".
    static QString availableVoices();

    // Qt's rate (-1 to 1, 0 the engine's normal pace of about 180 words a
    // minute) nearest to the given pace.
    static double rateForWordsPerMinute(int words);

    // Tests replace the engine; empty restores Qt TextToSpeech.
    static void setSynthesizerFactory(SynthesizerFactory factory);

private:
    void start(const QString &voiceName);

    std::unique_ptr<Synthesizer> m_synth;
    std::unique_ptr<Synthesizer> m_previous;
    QString m_voice = QString::fromLatin1(voicePrefix) + QStringLiteral("Alex");
    QString m_text = QStringLiteral("Anna has apples.");
    SpeakerDelegate *m_delegate = nullptr;
    float m_volume = 100;
};

// The program's speaker, made on first use.
Speaker &speaker();
