#pragma once

#include <QString>
#include <QtGlobal>

// Something the audio engine plays: a sound file being decoded, or a spoken
// line being synthesised. It hands out frames in the engine's one format
// (AudioEngine::sampleRate, AudioEngine::channels, interleaved float in
// -1..1). Made and prepared on one of the engine's opener threads, then read,
// seeked and destroyed on its mixing thread only, so a slow file or a slow
// synthesis never holds the interface thread, and opening one never holds
// the voices that play.
class SampleSource
{
public:
    virtual ~SampleSource() = default;

    // Writes up to `frames` frames into `out` and returns how many it wrote.
    // Fewer than asked while not atEnd(): the rest is not ready yet (the
    // engine plays silence in its place and asks again next period).
    virtual qsizetype read(float *out, qsizetype frames) = 0;
    // True once every frame has been read (or the source broke: see error()).
    virtual bool atEnd() const = 0;
    // Moves the next read to this frame; false when the source cannot seek.
    virtual bool seek(qint64 frame) = 0;
    // Frames in the whole source; -1 while not known.
    virtual qint64 length() const = 0;
    // Why the source ended early or could not start; empty when it did not.
    virtual QString error() const { return {}; }
    // Waits, a bounded time, until the first read has frames to give (or the
    // source has ended): the engine calls it off its mixing thread before
    // the source joins the mix, so a voice starts with its sound.
    virtual void prepare() {}
    // Where a loop of this source goes back to (its start, or a stretch's):
    // a source that waits on a decoder may keep the frames there, so a turn
    // plays from memory on a machine too busy to run the decoder in time.
    virtual void setTurnPlace(qint64 frame) { Q_UNUSED(frame); }
};
