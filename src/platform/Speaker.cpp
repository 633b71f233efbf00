#include "platform/Speaker.h"

#include "platform/AudioEngine.h"
#include "platform/SampleSource.h"
#include "platform/SpeechSource.h"
#include "platform/SpeechSynthesis.h"
#include "platform/SpeechUtterance.h"

#include <QDebug>

#include <algorithm>

namespace {

// A line of flite's speech played by the audio engine. The engine's reports
// come as queued signals; whichever end comes first (the engine's, a stop,
// the synthesizer going) is the one reported.
class FliteSynthesizer final : public Speaker::Synthesizer
{
public:
    FliteSynthesizer() = default;
    ~FliteSynthesizer() override
    {
        // A line left behind by a newer one has given way already.
        if (m_line)
            m_line->cancel();
        if (m_voice)
            AudioEngine::instance().stop(m_voice);
    }

    QList<Route> fallbacks(const QString &voiceName) const override
    {
        const QStringList voices = SpeechSynthesis::voiceNames();
        if (voices.size() < 2)
            return {};
        const auto at = std::find_if(voices.cbegin(), voices.cend(), [&](const QString &v) {
            return v.compare(voiceName, Qt::CaseInsensitive) == 0;
        });
        // An empty name, or one flite lacks, was spoken by the default voice.
        const qsizetype failed = at == voices.cend() ? 0 : at - voices.cbegin();
        return {{QString(), voices.at((failed + 1) % voices.size())}};
    }

    QStringList voiceNames() const override { return SpeechSynthesis::voiceNames(); }

    void speak(const QString &text, const QString &voiceName, double wordsPerMinute) override
    {
        // Listening starts with the first line: listing the voices starts no engine.
        AudioEngine &engine = AudioEngine::instance();
        if (!m_listening) {
            m_listening = true;
            QObject::connect(&engine, &AudioEngine::finished, &m_context, [this](AudioEngine::VoiceId voice) {
                if (voice == m_voice)
                    ended();
            });
            QObject::connect(&engine, &AudioEngine::failed, &m_context,
                             [this](AudioEngine::VoiceId voice, const QString &reason) {
                                 if (voice != m_voice)
                                     return;
                                 // A line replaced before it began, or one with
                                 // nothing to say, is no fault of the output.
                                 if (m_line->state() != SpeechUtterance::State::Cancelled
                                     && !(m_line->state() == SpeechUtterance::State::Done && m_line->size() == 0))
                                     qWarning().noquote() << "The speech could not be played:" << reason;
                                 ended();
                             });
        }
        m_stopped = false;
        m_speaking = true;
        m_line = SpeechSynthesis::instance().speak(text, voiceName, wordsPerMinute);
        AudioEngine::VoiceSettings settings;
        settings.volume = m_volume;
        m_voice = engine.play(
            [line = m_line](QString *) -> std::unique_ptr<SampleSource> { return std::make_unique<SpeechSource>(line); },
            settings);
    }
    void stop() override
    {
        if (!m_speaking)
            return;
        m_stopped = true;
        m_line->cancel();
        AudioEngine::instance().stop(m_voice);
        ended();
    }
    bool isSpeaking() const override { return m_speaking; }
    void setVolume(double volume) override
    {
        m_volume = std::clamp(volume / 100.0, 0.0, 1.0);
        if (m_voice)
            AudioEngine::instance().setVolume(m_voice, m_volume);
    }

private:
    void ended()
    {
        if (!m_speaking)
            return;
        m_speaking = false;
        // A line flite could not make is a failure, so the speaker may try
        // another voice; a stopped or replaced one merely did not finish.
        if (!m_stopped && m_line->state() == SpeechUtterance::State::Failed && didFail)
            didFail();
        else if (didFinishSpeaking)
            didFinishSpeaking(!m_stopped && m_line->state() == SpeechUtterance::State::Done);
    }

    QObject m_context;
    std::shared_ptr<SpeechUtterance> m_line;
    AudioEngine::VoiceId m_voice = 0;
    double m_volume = 1.0;
    bool m_speaking = false;
    bool m_stopped = false;
    bool m_listening = false;
};

Speaker::SynthesizerFactory &factory()
{
    static Speaker::SynthesizerFactory f;
    return f;
}

std::unique_ptr<Speaker::Synthesizer> makeSynthesizer()
{
    if (factory())
        return factory()();
    return std::make_unique<FliteSynthesizer>();
}

} // namespace

Speaker::Speaker(QObject *parent) : QObject(parent) {}

Speaker::~Speaker() = default;

void Speaker::setVoice(const QString &shortName)
{
    m_voice = QString::fromLatin1(voicePrefix) + shortName;
}

void Speaker::setVolume(float volume)
{
    m_volume = volume;
    if (m_synth) {
        m_synth->setVolume(volume);
        // Kept for the synthesizers that take over this utterance.
        m_volumeHeld = true;
    }
}

void Speaker::play()
{
    const QString prefix = QString::fromLatin1(voicePrefix);
    start(m_voice.startsWith(prefix) ? m_voice.mid(prefix.size()) : m_voice);
}

void Speaker::playWithDefaultVoice()
{
    start(QString());
}

void Speaker::start(const QString &voiceName)
{
    // A text the engine fails is asked for once more before it is spoken
    // another way.
    m_routes = {{QString(), voiceName}, {QString(), voiceName}};
    m_route = 0;
    m_volumeHeld = false;
    speakRoute();
}

void Speaker::speakRoute()
{
    // The synthesizer before is not stopped, and it stays alive until the next
    // play so that a report it is still delivering finds it whole; its reports
    // are no longer passed on.
    m_previous = std::move(m_synth);
    m_synth = makeSynthesizer();
    Synthesizer *synth = m_synth.get();
    const Synthesizer::Route route = m_routes.at(m_route);
    synth->didFinishSpeaking = [this, synth](bool finished) {
        if (synth == m_synth.get() && m_delegate)
            m_delegate->speakerWithController(this, finished);
    };
    synth->didFail = [this, synth] {
        if (synth != m_synth.get())
            return;
        // The retry failed too: the other voices and engines, asked once.
        if (m_route == 1)
            m_routes += synth->fallbacks(m_routes.at(0).voiceName);
        if (++m_route < m_routes.size()) {
            speakRoute();
            return;
        }
        if (m_delegate)
            m_delegate->speakerWithController(this, false);
    };
    synth->setEngine(route.engine);
    if (m_volumeHeld)
        synth->setVolume(m_volume);
    synth->speak(m_text, route.voiceName, wordsPerMinute);
}

void Speaker::stop()
{
    if (m_synth)
        m_synth->stop();
}

bool Speaker::isSpeaking() const
{
    return m_synth && m_synth->isSpeaking();
}

QStringList Speaker::availableVoices()
{
    return makeSynthesizer()->voiceNames();
}

void Speaker::setSynthesizerFactory(SynthesizerFactory f)
{
    factory() = std::move(f);
}

Speaker &speaker()
{
    static Speaker *shared = new Speaker;
    return *shared;
}
