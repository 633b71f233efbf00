#pragma once

// A sound's end of the wire to its decoder: the socket, the messages read
// from it, and where playing stands (what is kept of the sound, the seek
// waited for). Private to the sound decoder's files.

#include "platform/DecoderMessage.h"
#include "platform/DecoderPool.h"
#include "platform/SoundDecoder.h"
#include "platform/SoundDecoding.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

struct SoundDecoder::State
{
    std::shared_ptr<sounddecoding::Process> process;
    pid_t pid = 0;
    // The decoder's thread at work on this sound, once it said which.
    pid_t thread = 0;
    sounddecoding::FileKey file;
    int channel = -1;
    Pace pace = Pace::Waiting;
    const std::atomic_bool *cancel = nullptr;

    // Bytes taken from the socket and not used yet.
    std::vector<char> in;
    size_t inAt = 0;
    // The message being read: its header, and what is left of its payload.
    DecoderMessage current;
    bool inMessage = false;
    size_t payloadLeft = 0;
    QByteArray text; // the payload of a message that carries words

    std::uint32_t generation = 0;
    bool seekAnswered = true;
    bool seekMade = true;
    sounddecoding::SteadyClock::time_point lastHeard = sounddecoding::SteadyClock::now();
    bool freshPlace = true;
    // A live read waited for frames that did not come: the next ones do not
    // wait until some come, so a frozen decoder costs the engine one wait.
    bool liveWaitMissed = false;
    sounddecoding::SteadyClock::time_point placeSince = sounddecoding::SteadyClock::now();

    qint64 frames = -1;
    // The frames sent so far, from the start, while the sound may be kept;
    // once it has been played through, what is played again.
    std::vector<float> kept;
    bool keeping = false;
    qint64 replayAt = -1;
    // The head of a long sound, while it is read from its place, then kept;
    // where a read stands in it after a turn, -1 when it does not. Its
    // place is the sound's start, or where a loop turns to once a read
    // goes there (a stretch's start).
    std::vector<float> head;
    bool headFilling = false;
    qint64 headAt = -1;
    qint64 headPlace = 0;
    qint64 turnPlace = 0;
    // Where the decoder was placed, while nothing has been read from there.
    qint64 placeUnread = 0;
    bool opened = false;
    bool refused = false;
    bool ended = false;
    QString error;

    // The processor time the decoder had when last looked at.
    unsigned long long ticksSeen = 0;

    ~State() { stop(); }

    // Whether the decoder is at work: runnable, in the kernel on its behalf
    // (reading its file, paging its code in), or given processor time since
    // last looked at.
    bool atWork();

    // Lets the decoder go: its socket closed, its process released.
    void stop();

    // The decoder failed, not the file: the sound ends here with the reason.
    void broke(const QString &reason);

    size_t buffered() const { return in.size() - inAt; }

    // Takes what the socket holds, waiting until `until` for something when
    // it holds nothing. False when nothing came: a timeout (the decoder
    // still runs) or the decoder gone (then `broke`).
    bool receive(sounddecoding::SteadyClock::time_point until);

    // Reads messages up to the next frames of the current generation (or
    // the end), handling the others on the way. Returns the frames there are
    // to copy now; 0 when none are there yet or the sound ended.
    size_t framesReady(sounddecoding::SteadyClock::time_point until);

    // A whole message other than frames; true when it answers the seek
    // waited for.
    bool take();

    // Copies up to `frames` frames of the current message.
    size_t copy(float *out, size_t ready, size_t frames);
};
