/*
 * Turns the byte stream from a decoder's socket into messages and frames a reader can copy out.
 * `framesReady` drives it: it cuts headers and payloads out of `in`, calls `receive` when bytes
 * run short, passes messages with words to `take`, and stops at frames of the current generation.
 * `copy` then consumes what `framesReady` announced, both moving `inAt` and `payloadLeft`
 * together. A failure on the way goes through `broke`, which lets the decoder go and marks the
 * sound ended.
 */
#include "platform/SoundDecoderState.h"

#include "platform/DecodeProgram.h"
#include "platform/DecoderHealth.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace sounddecoding;

namespace {

// What is taken from the socket at a time.
constexpr size_t kReceiveBytes = 64 * 1024;

} // namespace

bool SoundDecoder::State::atWork()
{
    // Its own thread, once known: another sound's of the same process
    // at work tells nothing of this one.
    return sounddecoding::atWork(pid, thread, ticksSeen);
}

// May be called again, as the destructor does: the reset channel and process make a second call do
// nothing.
void SoundDecoder::State::stop()
{
    if (channel >= 0) {
        ::close(channel);
        channel = -1;
    }
    if (process) {
        // Nothing more is wanted from it, finished or not: no wait on a
        // decoder that is slow to notice. The process ends with the last
        // sound it serves.
        release(process);
        process.reset();
        pid = 0;
    }
}

void SoundDecoder::State::broke(const QString &reason)
{
    // Before `stop`, which gives up the process this report needs.
    if (process)
        failed(process, file);
    stop();
    // The first reason stands; a later one does not replace it.
    if (error.isEmpty())
        error = reason;
    ended = true;
    // A decoder lost before it said `opened` counts as a refusal of the sound.
    refused = !opened;
}

bool SoundDecoder::State::receive(SteadyClock::time_point until)
{
    if (channel < 0)
        return false;
    // Used bytes are dropped cheaply when none are left over; otherwise the rest is moved down
    // only once more than 64 KiB lie used before it, so small reads do not shift the buffer each
    // time.
    if (inAt > 0 && inAt == in.size()) {
        in.clear();
        inAt = 0;
    } else if (inAt > kReceiveBytes) {
        in.erase(in.begin(), in.begin() + qsizetype(inAt));
        inAt = 0;
    }
    for (;;) {
        const size_t had = in.size();
        in.resize(had + kReceiveBytes);
        const ssize_t n = ::recv(channel, in.data() + had, kReceiveBytes, MSG_DONTWAIT);
        // Saved at once, since the resize below may change errno.
        const int why = errno;
        // Cut back to what came: a result of -1 counts as 0, leaving the buffer as it was.
        in.resize(had + size_t(std::max<ssize_t>(n, 0)));
        if (n > 0) {
            lastHeard = SteadyClock::now();
            liveWaitMissed = false;
            return true;
        }
        // A decoder gone with bytes of ours unread resets the socket.
        if (n == 0 || (n < 0 && why == ECONNRESET)) {
            broke(QStringLiteral("the sound's decoder stopped"));
            return false;
        }
        if (why == EINTR)
            continue;
        if (why != EAGAIN && why != EWOULDBLOCK) {
            broke(QStringLiteral("the sound's decoder could not be reached (%1)").arg(systemReason(why)));
            return false;
        }
        // Nothing yet: wait in slices, so a cancel is seen.
        const auto now = SteadyClock::now();
        // Checked after a try at the socket, so a deadline already past still takes what is there.
        if (now >= until || (cancel && cancel->load()))
            return false;
        const auto slice = std::min<SteadyClock::duration>(until - now, 50ms);
        pollfd p{channel, POLLIN, 0};
        // Rounded up: 0.3 ms left polls for 1 ms, where 0 would spin until the deadline.
        const int waitMs = int(std::chrono::ceil<std::chrono::milliseconds>(slice).count());
        if (::poll(&p, 1, waitMs) < 0 && errno != EINTR) {
            broke(QStringLiteral("the sound's decoder could not be reached (%1)").arg(systemReason(errno)));
            return false;
        }
    }
}

size_t SoundDecoder::State::framesReady(SteadyClock::time_point until)
{
    for (;;) {
        // A message under way is still read out after a break, as far as its bytes had arrived.
        if (ended && !inMessage)
            return 0;
        if (inMessage && current.kind == DecoderMessage::samples) {
            if (payloadLeft == 0) {
                inMessage = false;
                continue;
            }
            // Frames from before a seek are passed over as they arrive, never copied.
            if (current.generation != generation) {
                const size_t skipped = std::min(payloadLeft, buffered());
                inAt += skipped;
                payloadLeft -= skipped;
                if (payloadLeft > 0 && !receive(until))
                    return 0;
                continue;
            }
            // Only whole frames: with frames of 8 bytes, 20 buffered give 2, and the other 4 wait
            // for more. The header check below keeps a payload from ending in part of a frame.
            const size_t whole = std::min(payloadLeft, buffered()) / kFrameBytes;
            if (whole > 0)
                return whole;
            if (!receive(until))
                return 0;
            continue;
        }
        if (inMessage) {
            // A message with words: all of it first.
            const size_t taken = std::min(payloadLeft, buffered());
            text.append(in.data() + inAt, qsizetype(taken));
            inAt += taken;
            payloadLeft -= taken;
            if (payloadLeft > 0) {
                if (!receive(until))
                    return 0;
                continue;
            }
            inMessage = false;
            // Back to the caller at once when the seek is answered, even with time left.
            if (take())
                return 0;
            continue;
        }
        if (buffered() < sizeof(DecoderMessage)) {
            if (!receive(until))
                return 0;
            continue;
        }
        // Copied out, as a header may start at any offset after a payload of words.
        std::memcpy(&current, in.data() + inAt, sizeof current);
        inAt += sizeof current;
        if (current.kind == DecoderMessage::samples && current.bytes % kFrameBytes != 0) {
            broke(QStringLiteral("the sound's decoder sent what it should not"));
            return 0;
        }
        inMessage = true;
        payloadLeft = current.bytes;
        text.clear();
        if (current.kind != DecoderMessage::samples && payloadLeft == 0) {
            inMessage = false;
            if (take())
                return 0;
        }
    }
}

bool SoundDecoder::State::take()
{
    switch (current.kind) {
    case DecoderMessage::opened:
        opened = true;
        frames = current.value;
        break;
    case DecoderMessage::refused:
        refused = true;
        ended = true;
        error = QString::fromUtf8(text);
        stop();
        break;
    case DecoderMessage::sought:
        // An answer to an earlier seek is ignored.
        if (current.generation == generation) {
            seekAnswered = true;
            seekMade = current.value != 0;
            if (!seekMade && pace == Pace::Live) {
                // Nobody waits for the answer: the sound cannot go on.
                ended = true;
                error = QStringLiteral("it cannot go back");
            }
            return true;
        }
        break;
    case DecoderMessage::serving:
        thread = pid_t(current.value);
        if (process)
            process->ready = true;
        decodersProven() = true;
        break;
    case DecoderMessage::ended:
        // An end reached before the latest seek says nothing of the new place.
        if (current.generation == generation) {
            ended = true;
            error = QString::fromUtf8(text);
        }
        break;
    default:
        broke(QStringLiteral("the sound's decoder sent what it should not"));
        break;
    }
    return false;
}

// `ready` must be what `framesReady` just returned, or this reads past the payload. With 300 ready
// and 256 asked for, 256 are copied and the next `framesReady` finds the other 44. The parameter
// `frames` hides the member of that name.
size_t SoundDecoder::State::copy(float *out, size_t ready, size_t frames)
{
    const size_t n = std::min(ready, frames);
    std::memcpy(out, in.data() + inAt, n * kFrameBytes);
    inAt += n * kFrameBytes;
    payloadLeft -= n * kFrameBytes;
    return n;
}
