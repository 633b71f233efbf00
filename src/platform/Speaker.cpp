#include "platform/Speaker.h"

#include "platform/AudioEngine.h"
#include "platform/SampleSource.h"
#include "platform/SpeechSource.h"
#include "platform/SpeechSynthesis.h"
#include "platform/SpeechUtterance.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A line of flite's speech played by the audio engine. The engine's reports
// come as queued signals; whichever end comes first (the engine's, a stop,
// the synthesizer going) is the one reported. Each word is reported once
// the engine's position in the voice, less what the server holds unheard,
// has reached it: what is heard, not what is made, which runs far ahead.
class FliteSynthesizer final : public Speaker::Synthesizer
{
public:
    FliteSynthesizer()
    {
        m_wordTimer.setSingleShot(true);
        m_wordTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_wordTimer, &QTimer::timeout, &m_context, [this] { reportWords(); });
    }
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
        m_nextWord = 0;
        m_line = SpeechSynthesis::instance().speak(text, voiceName, wordsPerMinute);
        AudioEngine::VoiceSettings settings;
        settings.volume = m_volume;
        settings.madeAtOnce = true;
        m_voice = engine.play(
            [line = m_line](QString *) -> std::unique_ptr<SampleSource> { return std::make_unique<SpeechSource>(line); },
            settings);
        m_wordTimer.start(wordsUnknownWaitMs);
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
    // Before flite has begun the line its words are not known; afterwards
    // the wait is for the next word, looked at again at least this often
    // so that a server that holds the sound back holds the words too.
    static constexpr int wordsUnknownWaitMs = 40;
    static constexpr int longestWordWaitMs = 250;

    // Reports the words heard so far, and waits for the next.
    void reportWords(bool all = false)
    {
        if (!m_speaking || m_line->state() == SpeechUtterance::State::Waiting) {
            if (m_speaking)
                m_wordTimer.start(wordsUnknownWaitMs);
            return;
        }
        const std::vector<SpeechUtterance::Word> words = m_line->words();
        const AudioEngine &engine = AudioEngine::instance();
        const double heard = engine.position(m_voice) - engine.outputDelay();
        while (m_nextWord < words.size() && (all || words[m_nextWord].seconds <= heard)) {
            const SpeechUtterance::Word &word = words[m_nextWord++];
            if (willSpeakWord)
                willSpeakWord(word.location, word.length);
        }
        if (m_nextWord < words.size() && !all) {
            const double wait = (words[m_nextWord].seconds - heard) * 1000;
            m_wordTimer.start(std::clamp(int(std::ceil(wait)), 1, longestWordWaitMs));
        }
    }

    void ended()
    {
        if (!m_speaking)
            return;
        m_wordTimer.stop();
        // A line heard to its end had every word heard, whenever the last
        // look at the position was.
        const bool finished = !m_stopped && m_line->state() == SpeechUtterance::State::Done;
        if (finished)
            reportWords(true);
        m_speaking = false;
        // A line flite could not make is a failure, so the speaker may try
        // another voice; a stopped or replaced one merely did not finish.
        if (!m_stopped && m_line->state() == SpeechUtterance::State::Failed && didFail)
            didFail();
        else if (didFinishSpeaking)
            didFinishSpeaking(finished);
    }

    QObject m_context;
    QTimer m_wordTimer;
    std::shared_ptr<SpeechUtterance> m_line;
    AudioEngine::VoiceId m_voice = 0;
    size_t m_nextWord = 0;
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

void Speaker::playInTurnWithDefaultVoice(const QString &text, SpeakerDelegate *delegate)
{
    if (m_inTurn && isSpeaking()) {
        m_waiting.append({text, delegate});
        return;
    }
    // Whatever else speaks gives way; its user hears of it as of a stop.
    if (isSpeaking())
        stop();
    // That report may have played a line of its own in turn.
    if (m_inTurn && isSpeaking()) {
        m_waiting.append({text, delegate});
        return;
    }
    startInTurn({text, delegate});
}

void Speaker::startInTurn(const Line &line)
{
    m_delegate = line.delegate;
    m_text = line.text;
    start(QString());
    m_inTurn = line;
}

void Speaker::withdraw(SpeakerDelegate *delegate)
{
    m_waiting.removeIf([delegate](const Line &line) { return line.delegate == delegate; });
    if (m_inTurn && m_inTurn->delegate == delegate) {
        m_inTurn->delegate = nullptr;
        if (isSpeaking())
            stop();
    }
}

bool Speaker::isSpeakingInTurn() const
{
    return m_inTurn && isSpeaking();
}

SpeakerDelegate *Speaker::listener() const
{
    return m_inTurn ? m_inTurn->delegate : m_delegate;
}

void Speaker::start(const QString &voiceName)
{
    // A line played in turn that a play cuts short still ends for its user,
    // as it would by a stop: an alarm never falls silent by accident.
    if (const std::optional<Line> cut = std::exchange(m_inTurn, std::nullopt); cut && isSpeaking()) {
        m_retired.push_back(std::move(m_synth));
        if (cut->delegate) {
            ++m_reporting;
            cut->delegate->speakerWithController(this, false);
            --m_reporting;
        }
        m_inTurn.reset();
    }
    m_spoken = m_text;
    // A text the engine fails is asked for once more before it is spoken
    // another way.
    m_routes = {{QString(), voiceName}, {QString(), voiceName}};
    m_route = 0;
    m_volumeHeld = false;
    speakRoute();
}

void Speaker::speakRoute()
{
    // The synthesizer before is not stopped, and it stays alive until a play
    // outside any report so that a report it is still delivering finds it
    // whole; its reports are no longer passed on.
    if (m_reporting == 0)
        m_retired.clear();
    if (m_synth)
        m_retired.push_back(std::move(m_synth));
    m_synth = makeSynthesizer();
    Synthesizer *synth = m_synth.get();
    const Synthesizer::Route route = m_routes.at(m_route);
    synth->willSpeakWord = [this, synth](qsizetype location, qsizetype length) {
        SpeakerDelegate *to = listener();
        if (synth != m_synth.get() || !to)
            return;
        ++m_reporting;
        to->speechSynthesizer(int(location), int(length), m_spoken);
        --m_reporting;
    };
    synth->didFinishSpeaking = [this, synth](bool finished) {
        if (synth == m_synth.get())
            lineEnded(finished);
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
        lineEnded(false);
    };
    synth->setEngine(route.engine);
    if (m_volumeHeld)
        synth->setVolume(m_volume);
    synth->speak(m_spoken, route.voiceName, wordsPerMinute);
}

void Speaker::lineEnded(bool finished)
{
    SpeakerDelegate *to = listener();
    m_inTurn.reset();
    ++m_reporting;
    if (to)
        to->speakerWithController(this, finished);
    // The next line in turn, unless the report has started speech of its own.
    if (!isSpeaking() && !m_waiting.isEmpty())
        startInTurn(m_waiting.takeFirst());
    --m_reporting;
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
