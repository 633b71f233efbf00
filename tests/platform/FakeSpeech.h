#pragma once

#include "platform/Speaker.h"

#include <QList>
#include <QString>

// Speech engines that speak nothing: each utterance is logged, and the test
// ends it when it likes. Installed for the life of the object.
class FakeSpeech
{
public:
    struct Utterance
    {
        QString text;
        QString voiceName;
        double wordsPerMinute = 0;
        QString engine; // empty: the default engine
    };

    class Engine final : public Speaker::Synthesizer
    {
    public:
        explicit Engine(FakeSpeech *owner) : m_owner(owner)
        {
            owner->m_live = this;
            owner->m_engines.append(this);
        }
        // The program-wide speaker may keep an engine after its test's fake is gone.
        ~Engine() override
        {
            if (!m_owner)
                return;
            m_owner->m_engines.removeAll(this);
            if (m_owner->m_live == this)
                m_owner->m_live = nullptr;
        }
        void speak(const QString &text, const QString &voiceName, double wordsPerMinute) override
        {
            m_speaking = true;
            if (m_owner)
                m_owner->spoken.append({text, voiceName, wordsPerMinute, m_engine});
        }
        void setEngine(const QString &engine) override { m_engine = engine; }
        QList<Route> fallbacks(const QString &) const override
        {
            return m_owner ? m_owner->fallbacks : QList<Route>();
        }
        QStringList voiceNames() const override { return m_owner ? m_owner->voices : QStringList(); }
        // As the engines do: stopping reports an unfinished end.
        void stop() override { end(false); }
        bool isSpeaking() const override { return m_speaking; }
        void setVolume(double volume) override
        {
            if (m_owner)
                m_owner->volumes.append(volume);
        }
        void end(bool finished)
        {
            if (!m_speaking)
                return;
            m_speaking = false;
            if (didFinishSpeaking)
                didFinishSpeaking(finished);
        }
        // As an engine does when a word of the text is heard.
        void word(qsizetype location, qsizetype length)
        {
            if (m_speaking && willSpeakWord)
                willSpeakWord(location, length);
        }
        // As an engine does that cannot speak the text.
        void fail()
        {
            if (!m_speaking)
                return;
            m_speaking = false;
            if (didFail)
                didFail();
            else if (didFinishSpeaking)
                didFinishSpeaking(false);
        }

    private:
        friend class FakeSpeech;
        FakeSpeech *m_owner;
        bool m_speaking = false;
        QString m_engine;
    };

    FakeSpeech()
    {
        Speaker::setSynthesizerFactory([this] { return std::make_unique<Engine>(this); });
    }
    ~FakeSpeech()
    {
        Speaker::setSynthesizerFactory({});
        for (Engine *engine : m_engines)
            engine->m_owner = nullptr;
    }
    FakeSpeech(const FakeSpeech &) = delete;
    FakeSpeech &operator=(const FakeSpeech &) = delete;

    // The engine of the last play, while it exists.
    Engine *live() const { return m_live; }

    QList<Utterance> spoken;
    QList<double> volumes;
    // What each engine offers when a text fails.
    QList<Speaker::Synthesizer::Route> fallbacks;
    // The engine's voices, its default first.
    QStringList voices;

private:
    Engine *m_live = nullptr;
    QList<Engine *> m_engines;
};
