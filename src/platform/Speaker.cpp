#include "platform/Speaker.h"

#include <QTextToSpeech>
#include <QVoice>

#include <algorithm>

namespace {

// Speech engines speak about this many words a minute at Qt's rate 0.
constexpr double normalWordsPerMinute = 180.0;

class QtSynthesizer final : public Speaker::Synthesizer
{
public:
    QtSynthesizer()
    {
        // Queued: the report may make the speaker replace this synthesizer,
        // which must not happen inside the engine's own signal.
        QObject::connect(
            &m_speech, &QTextToSpeech::stateChanged, &m_speech,
            [this](QTextToSpeech::State state) {
                if (!m_speaking || state == QTextToSpeech::Speaking || state == QTextToSpeech::Paused)
                    return;
                m_speaking = false;
                // Some engines fail some texts (Qt 6.4's flite reports a
                // backend error): the speaker then speaks it another way.
                if (state == QTextToSpeech::Error && !m_stopped && didFail)
                    didFail();
                else if (didFinishSpeaking)
                    didFinishSpeaking(state == QTextToSpeech::Ready && !m_stopped);
            },
            Qt::QueuedConnection);
    }

    void setEngine(const QString &engine) override
    {
        if (!engine.isEmpty() && engine != m_speech.engine())
            m_speech.setEngine(engine);
    }

    QList<Route> fallbacks(const QString &voiceName) const override
    {
        QList<Route> routes;
        const QList<QVoice> voices = m_speech.availableVoices();
        const QString failed = voiceName.isEmpty() ? m_speech.voice().name() : voiceName;
        const auto at = std::find_if(voices.cbegin(), voices.cend(), [&](const QVoice &v) {
            return v.name().compare(failed, Qt::CaseInsensitive) == 0;
        });
        if (voices.size() > 1) {
            const qsizetype next = at == voices.cend() ? 0 : (at - voices.cbegin() + 1) % voices.size();
            routes.append({m_speech.engine(), voices.at(next).name()});
        }
        for (const QString &engine : QTextToSpeech::availableEngines())
            if (engine != m_speech.engine())
                routes.append({engine, QString()});
        return routes;
    }

    QStringList voiceNames() const override
    {
        QStringList names;
        if (const QString standard = m_speech.voice().name(); !standard.isEmpty())
            names << standard;
        for (const QVoice &voice : m_speech.availableVoices()) {
            if (!names.contains(voice.name()))
                names << voice.name();
        }
        return names;
    }

    void speak(const QString &text, const QString &voiceName, double rate) override
    {
        if (!voiceName.isEmpty()) {
            const QList<QVoice> voices = m_speech.availableVoices();
            const auto match = std::find_if(voices.cbegin(), voices.cend(), [&](const QVoice &v) {
                return v.name().compare(voiceName, Qt::CaseInsensitive) == 0;
            });
            if (match != voices.cend())
                m_speech.setVoice(*match);
        }
        m_speech.setRate(rate);
        m_stopped = false;
        m_speaking = true;
        m_speech.say(text);
    }
    void stop() override
    {
        m_stopped = true;
        m_speech.stop();
    }
    bool isSpeaking() const override { return m_speaking; }
    void setVolume(double volume) override { m_speech.setVolume(std::clamp(volume / 100.0, 0.0, 1.0)); }

private:
    QTextToSpeech m_speech;
    bool m_speaking = false;
    bool m_stopped = false;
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
    return std::make_unique<QtSynthesizer>();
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
    synth->speak(m_text, route.voiceName, rateForWordsPerMinute(wordsPerMinute));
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

double Speaker::rateForWordsPerMinute(int words)
{
    return std::clamp((words - normalWordsPerMinute) / normalWordsPerMinute, -1.0, 1.0);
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
