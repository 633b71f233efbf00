#include "platform/SpeechSynthesis.h"

#include "platform/SpeechUtterance.h"

#include <QByteArray>

extern "C" {
#include <flite/flite.h>
}

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csetjmp>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The voices the menus have always listed, in their order; the first is the
// default. Each is a library of its own, opened when the voice first speaks:
// one takes a few megabytes once loaded, and most runs speak with one voice
// or none.
struct FliteVoice
{
    const char *name;
    const char *sharedObject;
    const char *registration;
};
constexpr FliteVoice kFliteVoices[] = {
    {"awb", "libflite_cmu_us_awb.so.1", "register_cmu_us_awb"},
    {"slt", "libflite_cmu_us_slt.so.1", "register_cmu_us_slt"},
    {"rms", "libflite_cmu_us_rms.so.1", "register_cmu_us_rms"},
    {"kal16", "libflite_cmu_us_kal16.so.1", "register_cmu_us_kal16"},
    {"kal", "libflite_cmu_us_kal.so.1", "register_cmu_us_kal"},
};
constexpr int kFliteVoiceCount = int(std::size(kFliteVoices));

// The voice's library opened and its voice made; null when either fails.
// The library stays open for the program's life, as the voice does.
cst_voice *loadVoice(const FliteVoice &voice)
{
    void *library = dlopen(voice.sharedObject, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    using Registration = cst_voice *(*)(const char *voxdir);
    const auto registration = reinterpret_cast<Registration>(dlsym(library, voice.registration));
    return registration ? registration(nullptr) : nullptr;
}

std::atomic_int g_enginesStarted{0};

int fliteVoiceIndex(const QString &name)
{
    for (int i = 0; i < kFliteVoiceCount; ++i)
        if (name.compare(QLatin1String(kFliteVoices[i].name), Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

// The line being made and its text, as flite's pieces reach it.
struct Piecework
{
    SpeechUtterance *line = nullptr;
    const QString *text = nullptr;
    bool wordsTaken = false;
};

// Where the sound of a token begins: where the segment before its first
// sounded word's first segment ends (a pause, or the word before). Some
// words of a token have no sound (the bytes of a mark flite does not know).
std::optional<double> wordStart(const cst_item *token)
{
    const cst_item *inTokens = item_as(token, "Token");
    for (const cst_item *word = inTokens ? item_daughter(inTokens) : nullptr; word; word = item_next(word)) {
        const cst_item *inSyllables = item_as(word, "SylStructure");
        const cst_item *syllable = inSyllables ? item_daughter(inSyllables) : nullptr;
        const cst_item *phone = syllable ? item_daughter(syllable) : nullptr;
        const cst_item *segment = phone ? item_as(phone, "Segment") : nullptr;
        if (!segment)
            continue;
        const cst_item *before = item_prev(segment);
        if (!before)
            return 0.0;
        if (!item_feat_present(before, "end"))
            return std::nullopt;
        return double(item_feat_float(before, "end"));
    }
    return std::nullopt;
}

// The words of the text as flite will speak them, each found in the text
// by its token (flite strips the plain punctuation around a token, and
// reads "1990" as two words: the token is the word the text shows). A
// token with nothing spoken, or not found, is left out.
std::vector<SpeechUtterance::Word> wordsOf(const cst_utterance *utterance, const QString &text)
{
    std::vector<SpeechUtterance::Word> words;
    cst_relation *tokens = utterance ? utt_relation(utterance, "Token") : nullptr;
    qsizetype from = 0;
    for (const cst_item *token = tokens ? relation_head(tokens) : nullptr; token; token = item_next(token)) {
        // A missing feature would be flite's error, which jumps out of here.
        if (!item_feat_present(token, "name"))
            continue;
        const QString name = QString::fromUtf8(item_feat_string(token, "name"));
        const std::optional<double> start = wordStart(token);
        if (name.isEmpty() || !start)
            continue;
        const qsizetype at = text.indexOf(name, from);
        if (at < 0)
            continue;
        from = at + name.size();
        // Marks flite keeps on a token (typographic quotes, dashes) are not
        // the word.
        qsizetype first = at;
        qsizetype end = from;
        const auto mark = [](QChar c) { return c.isPunct() || c.isSymbol() || c.isSpace(); };
        while (first < end && mark(text.at(first)))
            ++first;
        while (end > first && mark(text.at(end - 1)))
            --end;
        if (end > first)
            words.push_back({first, end - first, *start});
    }
    return words;
}

// flite hands each piece of the wave here as it makes it; the answer stops
// it when the line is no longer wanted. Its words are known by the first.
int takeSpeechPiece(const cst_wave *wave, int start, int size, int, cst_audio_streaming_info *info)
{
    auto *work = static_cast<Piecework *>(info->userdata);
    if (!work || !work->line)
        return CST_AUDIO_STREAM_STOP;
    SpeechUtterance *line = work->line;
    if (!std::exchange(work->wordsTaken, true))
        line->setWords(wordsOf(info->utt, *work->text));
    line->begin(wave->sample_rate);
    line->append(wave->samples + start, size);
    return line->isCancelled() ? CST_AUDIO_STREAM_STOP : CST_AUDIO_STREAM_CONT;
}

// flite reports an error by jumping to cst_errjmp when it is set (and by
// ending the process when not). Nothing here has a destructor to skip.
bool synthesiseGuarded(const char *text, cst_voice *voice)
{
    jmp_buf escape;
    cst_errjmp = &escape;
    volatile bool spoken = false;
    if (setjmp(escape) == 0) {
        cst_utterance *utterance = flite_synth_text(text, voice);
        spoken = utterance != nullptr;
        if (utterance)
            delete_utterance(utterance);
    }
    cst_errjmp = nullptr;
    return spoken;
}

} // namespace

struct SpeechSynthesis::Worker
{
    struct Job
    {
        std::shared_ptr<SpeechUtterance> line;
        QString text;
        int voice = 0;
        double stretch = 1;
    };

    std::mutex lock;
    std::condition_variable wake;
    std::optional<Job> next;
    // The line made or spoken last, cancelled when another comes.
    std::weak_ptr<SpeechUtterance> last;

    // The worker thread's own.
    cst_voice *voices[kFliteVoiceCount] = {};
    cst_audio_streaming_info *streaming[kFliteVoiceCount] = {};

    void run()
    {
        flite_init();
        ++g_enginesStarted;
        for (;;) {
            Job job;
            {
                std::unique_lock hold(lock);
                wake.wait(hold, [this] { return next.has_value(); });
                job = std::move(*next);
                next.reset();
            }
            make(job);
        }
    }

    cst_voice *voice(int index)
    {
        if (!voices[index]) {
            voices[index] = loadVoice(kFliteVoices[index]);
            if (!voices[index])
                return nullptr;
            // Pieces stream out as they are made, so a long line starts at
            // once and a cancelled one stops making at once.
            streaming[index] = new_audio_streaming_info();
            streaming[index]->asc = takeSpeechPiece;
            feat_set(voices[index]->features, "streaming_info", audio_streaming_info_val(streaming[index]));
        }
        return voices[index];
    }

    void make(const Job &job)
    {
        SpeechUtterance &line = *job.line;
        if (line.isCancelled())
            return;
        cst_voice *chosen = voice(job.voice);
        if (!chosen) {
            line.fail(QStringLiteral("the voice %1 could not be loaded").arg(QLatin1String(kFliteVoices[job.voice].name)));
            return;
        }
        flite_feat_set_float(chosen->features, "duration_stretch", float(job.stretch));
        Piecework work{&line, &job.text};
        const QByteArray text = job.text.toUtf8();
        streaming[job.voice]->userdata = &work;
        const bool spoken = synthesiseGuarded(text.constData(), chosen);
        streaming[job.voice]->userdata = nullptr;
        if (spoken)
            line.finish();
        else
            line.fail(QStringLiteral("the speech engine could not speak the text"));
    }
};

SpeechSynthesis::SpeechSynthesis() : m_worker(new Worker)
{
    std::thread([worker = m_worker] { worker->run(); }).detach();
}

QStringList SpeechSynthesis::voiceNames()
{
    QStringList names;
    for (const FliteVoice &voice : kFliteVoices)
        names << QLatin1String(voice.name);
    return names;
}

SpeechSynthesis &SpeechSynthesis::instance()
{
    // Never destroyed: the thread may be inside flite when the program ends.
    static SpeechSynthesis *engine = new SpeechSynthesis;
    return *engine;
}

std::shared_ptr<SpeechUtterance> SpeechSynthesis::speak(const QString &text, const QString &voiceName,
                                                        double wordsPerMinute)
{
    auto line = std::make_shared<SpeechUtterance>();
    Worker::Job job{line, text, fliteVoiceIndex(voiceName),
                    std::clamp(normalWordsPerMinute / std::max(wordsPerMinute, 1.0), 0.25, 4.0)};
    {
        const std::lock_guard hold(m_worker->lock);
        if (const std::shared_ptr<SpeechUtterance> before = m_worker->last.lock())
            before->cancel();
        if (m_worker->next)
            m_worker->next->line->cancel();
        m_worker->next = std::move(job);
        m_worker->last = line;
    }
    m_worker->wake.notify_one();
    return line;
}

int SpeechSynthesis::enginesStarted()
{
    return g_enginesStarted.load();
}
