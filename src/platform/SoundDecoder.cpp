#include "platform/SoundDecoder.h"

#include "platform/AudioEngine.h"
#include "platform/DecodeProgram.h"
#include "platform/DecoderMessage.h"
#include "platform/RunningDecoders.h"
#include "platform/SoundDecoderState.h"
#include "platform/SoundDecoding.h"
#include "platform/SpareDecoders.h"
#include "platform/UserFile.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <utility>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace sounddecoding;

namespace {

const QString kDecodeName = QStringLiteral("tempelo-decode");
// The longest a decoder may take to open a sound; a healthy one, started
// ahead, takes milliseconds, a loaded machine some more. A sound that plays
// (an alarm) waits less: it is tried again on a fresh decoder, and its
// fallback after that, and is heard within a few seconds whatever the
// decoder does.
constexpr auto kOpenLimit = 8s;
constexpr auto kLiveOpenLimit = 800ms;
// A decoder still loading its libraries, of a program known to work.
constexpr auto kLiveLoadingLimit = 4s;
// Past its limit, a decoder that is still at work (a busy machine gives it
// little of a processor) is waited for in slices up to this; one that sleeps
// without a word, stopped or dead, is given up at once. Killing one that
// works only starts another from nothing, later still.
constexpr auto kLiveWorkingLimit = 4s;
constexpr auto kWorkingSlice = 250ms;
// The longest a decoder may send nothing while frames are wanted: past it,
// it is taken for frozen and killed. A sound that plays has half a second
// in flight, so its decoder is given up sooner.
constexpr auto kStallLimit = 3s;
constexpr auto kLiveStallLimit = 1s;
// A live read at a new place (after a seek) waits this long for its first
// frames, so a loop's turn is not heard as a period of silence; a healthy
// decoder answers in a few milliseconds, a loaded machine's in up to a few hundred. Such
// waits of one thread end together by its limit (limitLiveWaits), so many
// turns at once cost the engine no more than one. Other live reads never
// wait.
constexpr auto kPlaceWait = 200ms;

thread_local SteadyClock::time_point liveWaitsEnd = SteadyClock::time_point::max();
// A seek waits this long for the decoder's answer; one that gives none is
// killed and the seek fails, so the engine makes the sound again.
constexpr auto kSeekLimit = 1s;
// A sound this short is kept as it is first played through, so looping it
// goes back to its start without a word to the decoder: a ringtone loops on
// a loaded machine without a gap, and no process is held while it does.
constexpr qint64 kKeptFrames = qint64(AudioEngine::sampleRate) * 20;
// Of a longer sound that plays, its first half second is kept: a loop's
// turn plays it from memory while the decoder goes on from its end, so the
// turn waits for no decoder.
constexpr qint64 kHeadFrames = AudioEngine::sampleRate / 2;

} // namespace

QString SoundDecoder::decodeProgram(const QString &programFolder)
{
    const QDir folder(programFolder);
    for (const QString &relative : {kDecodeName, QStringLiteral("../libexec/tempelo/") + kDecodeName,
                                    QStringLiteral("../bin/") + kDecodeName}) {
        const QFileInfo info(QDir::cleanPath(folder.absoluteFilePath(relative)));
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return {};
}

void SoundDecoder::setProgram(const QString &path)
{
    {
        const std::lock_guard guard(programLock());
        chosenProgram() = path;
    }
    const QString program = programToRun();
    {
        // A decoder proven before stays so; another must prove itself.
        const std::lock_guard guard(programLock());
        decodersProven() = !program.isEmpty() && provenProgram() == program;
    }
    dropSpare();
}

void SoundDecoder::startSpare()
{
    refillSpare(programToRun());
}

SoundDecoder::SoundDecoder(std::unique_ptr<State> state) : m_state(std::move(state)) {}

SoundDecoder::~SoundDecoder() = default;

std::unique_ptr<SampleSource> SoundDecoder::open(const QString &path, QString *error, const std::atomic_bool *cancel,
                                                 Pace pace)
{
    const auto fail = [error](const QString &reason) -> std::unique_ptr<SampleSource> {
        if (error)
            *error = reason;
        return nullptr;
    };
    UserFile::Refusal why = UserFile::Refusal::None;
    const int fd = UserFile::openRegular(path, UserFile::soundLimit, &why);
    if (fd < 0) {
        switch (why) {
        case UserFile::Refusal::NotRegular:
            return fail(QStringLiteral("it is not a regular file"));
        case UserFile::Refusal::TooLarge:
            return fail(QStringLiteral("the file is larger than %1 MB").arg(UserFile::soundLimit / (1024 * 1024)));
        default:
            return fail(QStringLiteral("the file cannot be read (%1)").arg(systemReason(errno)));
        }
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });

    // The sound's own socket: the decoder's thread for it sends and hears
    // nothing of any other sound.
    int channel[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0)
        return fail(QStringLiteral("the sound's decoder could not be reached (%1)").arg(systemReason(errno)));
    const FileKey file = identityOf(fd);
    const Taken decoder = takeDecoder(path, fd, file, channel[1]);
    ::close(channel[1]);
    if (!decoder.process) {
        ::close(channel[0]);
        return fail(decoder.problem);
    }

    auto s = std::make_unique<State>();
    s->process = decoder.process;
    s->channel = channel[0];
    s->pid = decoder.process->pid;
    s->file = file;
    s->pace = pace;
    s->cancel = cancel;

    const auto limit = pace == Pace::Waiting ? kOpenLimit
                       : decoder.process->ready || !decodersProven() ? kLiveOpenLimit
                                                                     : kLiveLoadingLimit;
    const auto begun = SteadyClock::now();
    auto until = begun + limit;
    s->atWork();
    while (!s->opened && !s->refused) {
        if (cancel && cancel->load())
            return fail(QStringLiteral("cancelled"));
        s->framesReady(until);
        const auto now = SteadyClock::now();
        if (!s->opened && !s->refused && now >= until) {
            if (pace == Pace::Live && now < begun + kLiveWorkingLimit && s->atWork()) {
                until = std::min<SteadyClock::time_point>(now + kWorkingSlice, begun + kLiveWorkingLimit);
                continue;
            }
            s->broke(QStringLiteral("the sound's decoder did not answer"));
            break;
        }
    }
    SoundDecoder::startSpare();
    if (!s->opened)
        return fail(s->error.isEmpty() ? QStringLiteral("no sound could be decoded from it") : s->error);
    s->placeSince = SteadyClock::now();
    s->keeping = s->frames > 0 && s->frames <= kKeptFrames;
    s->headFilling = pace == Pace::Live && !s->keeping;
    return std::unique_ptr<SampleSource>(new SoundDecoder(std::move(s)));
}

qsizetype SoundDecoder::read(float *out, qsizetype frames)
{
    State &s = *m_state;
    if (s.replayAt >= 0) {
        const qint64 n = std::clamp<qint64>(qint64(s.kept.size() / AudioEngine::channels) - s.replayAt, 0, frames);
        std::memcpy(out, s.kept.data() + s.replayAt * AudioEngine::channels, size_t(n) * kFrameBytes);
        s.replayAt += n;
        return n;
    }
    qsizetype written = 0;
    if (s.headAt >= 0) {
        const qint64 n = std::clamp<qint64>(qint64(s.head.size() / AudioEngine::channels) - s.headAt, 0, frames);
        std::memcpy(out, s.head.data() + s.headAt * AudioEngine::channels, size_t(n) * kFrameBytes);
        s.headAt += n;
        written = qsizetype(n);
        if (s.headAt >= qint64(s.head.size() / AudioEngine::channels)) {
            s.headAt = -1; // the decoder goes on from here
        } else {
            // Meanwhile what the decoder sent before the turn is let go,
            // so it is free to send from the head's end: it is there when
            // the head is played.
            s.framesReady(SteadyClock::now());
            return written;
        }
    }
    while (written < frames) {
        const auto now = SteadyClock::now();
        auto until = now;
        if (s.pace == Pace::Waiting)
            until = now + kStallLimit;
        else if (s.freshPlace && !s.liveWaitMissed)
            until = std::max(now, std::min(s.placeSince + kPlaceWait, liveWaitsEnd));
        const size_t ready = s.framesReady(until);
        if (ready > 0) {
            float *to = out + written * AudioEngine::channels;
            const size_t copied = s.copy(to, ready, size_t(frames - written));
            if (s.keeping) {
                if (qint64(s.kept.size() / AudioEngine::channels + copied) > kKeptFrames * 11 / 10) {
                    s.keeping = false;
                    std::vector<float>().swap(s.kept);
                } else {
                    s.kept.insert(s.kept.end(), to, to + copied * AudioEngine::channels);
                }
            }
            if (s.headFilling) {
                const size_t room = size_t(kHeadFrames) - s.head.size() / AudioEngine::channels;
                const size_t taken = std::min(room, copied);
                s.head.insert(s.head.end(), to, to + taken * AudioEngine::channels);
                s.headFilling = taken < room;
            }
            written += qsizetype(copied);
            s.placeUnread = -1;

            s.freshPlace = false;
            continue;
        }
        if (atEnd())
            break;
        const auto silentFor = SteadyClock::now() - s.lastHeard;
        if (silentFor >= (s.pace == Pace::Live ? kLiveStallLimit : kStallLimit)
            && !(s.pace == Pace::Live && silentFor < kStallLimit && s.atWork())) {
            s.broke(QStringLiteral("the sound's decoder stopped sending"));
            break;
        }
        if (s.pace == Pace::Live) {
            s.liveWaitMissed = true;
            break;
        }
        if (s.cancel && s.cancel->load())
            break;
    }
    return written;
}

bool SoundDecoder::atEnd() const
{
    const State &s = *m_state;
    if (s.replayAt >= 0)
        return s.replayAt >= qint64(s.kept.size() / AudioEngine::channels);
    if (!s.ended || s.headAt >= 0)
        return false;
    // A decoder that broke leaves what it had sent to be played.
    return !(s.inMessage && s.current.kind == DecoderMessage::samples && s.current.generation == s.generation
             && std::min(s.payloadLeft, s.buffered()) >= kFrameBytes);
}

bool SoundDecoder::seek(qint64 frame)
{
    State &s = *m_state;
    if (s.replayAt < 0 && s.keeping && !s.kept.empty() && atEnd() && s.error.isEmpty()) {
        // Played through whole: the decoder has nothing more to give.
        s.replayAt = 0;
        s.stop();
    }
    if (s.replayAt >= 0) {
        s.replayAt = std::clamp<qint64>(frame, 0, qint64(s.kept.size() / AudioEngine::channels));
        return true;
    }
    // Anywhere else than through from the start, the frames kept would not
    // be the sound's.
    s.keeping = false;
    std::vector<float>().swap(s.kept);
    if (s.channel < 0)
        return false;
    // Into a head kept whole: played from it, the decoder sent to its end.
    // A head cut short by a seek elsewhere is still its place's. A turn
    // place the head does not hold starts a head there: the next turn
    // plays from memory.
    s.headFilling = false;
    frame = std::max<qint64>(frame, 0);
    qint64 headFrames = qint64(s.head.size() / AudioEngine::channels);
    const bool fromHead = s.pace == Pace::Live && headFrames >= kHeadFrames / 5 && frame >= s.headPlace
                          && frame < s.headPlace + headFrames;
    if (!fromHead && s.pace == Pace::Live && frame == s.turnPlace) {
        s.head.clear();
        headFrames = 0;
        s.headPlace = frame;
        s.headFilling = true;
    }
    s.headAt = fromHead ? frame - s.headPlace : -1;
    s.placeUnread = fromHead ? -1 : frame;
    DecoderMessage command;
    command.kind = DecoderMessage::seek;
    command.value = fromHead ? s.headPlace + headFrames : frame;
    const ssize_t n = ::send(s.channel, &command, sizeof command, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n != ssize_t(sizeof command)) {
        // A decoder that reads no commands is of no use any more.
        s.broke(QStringLiteral("the sound's decoder stopped"));
        return false;
    }
    ++s.generation;
    s.seekAnswered = false;
    s.ended = false;
    s.error.clear();
    s.lastHeard = s.placeSince = SteadyClock::now();
    s.freshPlace = true;
    s.liveWaitMissed = false;
    if (s.pace == Pace::Live)
        return true; // the answer is read with the frames; reads play silence until then
    const auto until = SteadyClock::now() + kSeekLimit;
    while (!s.seekAnswered && s.channel >= 0) {
        s.framesReady(until);
        if (!s.seekAnswered && s.channel >= 0 && SteadyClock::now() >= until) {
            s.broke(QStringLiteral("the sound's decoder did not answer"));
            return false;
        }
    }
    if (!s.seekAnswered)
        return false;
    s.lastHeard = s.placeSince = SteadyClock::now();
    s.freshPlace = true;
    return s.seekMade;
}

void SoundDecoder::prepare()
{
    State &s = *m_state;
    if (s.replayAt >= 0)
        return;
    const auto begun = SteadyClock::now();
    auto until = begun + kLiveStallLimit;
    s.atWork();
    for (;;) {
        while (!atEnd() && s.framesReady(until) == 0 && s.channel >= 0 && SteadyClock::now() < until) {
        }
        // One still at work on a busy machine is given its time, a while.
        const auto now = SteadyClock::now();
        if (atEnd() || s.channel < 0 || now < until || now >= begun + kLiveWorkingLimit || !s.atWork())
            break;
        until = std::min<SteadyClock::time_point>(now + kWorkingSlice, begun + kLiveWorkingLimit);
    }
    if (!atEnd() && s.framesReady(SteadyClock::now()) == 0 && s.channel >= 0)
        s.broke(QStringLiteral("the sound's decoder stopped sending"));
    s.lastHeard = SteadyClock::now();
    s.liveWaitMissed = false;
}

void SoundDecoder::setTurnPlace(qint64 frame)
{
    State &s = *m_state;
    s.turnPlace = std::max<qint64>(frame, 0);
    // Placed there already: the head is read from there.
    if (s.pace == Pace::Live && s.replayAt < 0 && s.headAt < 0 && s.placeUnread == s.turnPlace) {
        s.head.clear();
        s.headPlace = s.turnPlace;
        s.headFilling = !s.keeping;
    }
}

void SoundDecoder::limitLiveWaits(std::chrono::steady_clock::time_point until)
{
    liveWaitsEnd = until;
}

bool SoundDecoder::blamesDecoder(const QString &reason)
{
    return reason.startsWith(QLatin1String("the sound's decoder"));
}

void SoundDecoder::stopAll()
{
    dropSpare();
    Running &r = running();
    const std::lock_guard guard(r.lock);
    r.over = true;
    for (const pid_t pid : r.pids)
        ::kill(pid, SIGKILL);
}

qint64 SoundDecoder::length() const
{
    if (m_state->replayAt >= 0)
        return qint64(m_state->kept.size() / AudioEngine::channels);
    return m_state->frames;
}

QString SoundDecoder::error() const
{
    return m_state->error;
}

pid_t SoundDecoder::processId() const
{
    return m_state->pid;
}
