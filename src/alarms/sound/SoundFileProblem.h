#pragma once

#include <QCoreApplication>
#include <QString>

// Why a sound file of the user's cannot be played, in the same words
// wherever the user is told: when the file is added to their sounds, and in
// the window of an alarm that rings a ringtone in its place.
class SoundFileProblem
{
    Q_DECLARE_TR_FUNCTIONS(SoundFileProblem)
public:
    // DecoderFailed is the program's fault, not the file's: its decoder is
    // missing, died or froze, so whether the file holds a sound is not known.
    enum class Kind { None, Missing, Unreadable, NotASound, TooLarge, NamesOtherFiles, DecoderFailed };

    // What the file's name and kind tell without decoding it: gone, not
    // readable, not a plain file with something in it (a folder, a device,
    // an empty file), or larger than limit bytes. None when it may hold a
    // sound; only the decoder tells whether it does.
    static Kind of(const QString &path, qint64 limit);
    // What the decoder's refusal says of a file it would not play: that it
    // names other files or web addresses (a playlist, a manifest), or that
    // it is no sound.
    static Kind ofRefusal(const QString &reason);
    // Why a sound of the file at path stopped with the player's failure:
    // the decoder's fault, else what the file shows, else what the decoder
    // said of it. Never None.
    static Kind ofFailure(const QString &path, const QString &failure, qint64 limit);
    // The reason, to end a sentence: "this file is not a sound that can be
    // played". Empty for None.
    static QString reason(Kind kind, qint64 limit);
};
