/*
 * Sorts a failed sound into one Kind and words that Kind for the user. ofFailure() joins the other
 * checks: the decoder's own fault, then the file as of() finds it on disk, then the refusal text
 * through ofRefusal(). Nothing is kept between calls, so a file that changes can get another
 * answer.
 */
#include "alarms/sound/SoundFileProblem.h"

#include "platform/DecoderMessage.h"
#include "platform/SoundDecoder.h"
#include "platform/UserFile.h"

#include <QFileInfo>

SoundFileProblem::Kind SoundFileProblem::of(const QString &path, qint64 limit)
{
    UserFile::Refusal why = UserFile::Refusal::None;
    if (UserFile::isRegularWithin(path, limit, &why))
        return QFileInfo(path).size() == 0 ? Kind::NotASound : Kind::None;
    switch (why) {
    case UserFile::Refusal::TooLarge:
        return Kind::TooLarge;
    case UserFile::Refusal::NotRegular:
    case UserFile::Refusal::NotAPicture:
    case UserFile::Refusal::TooManyPixels:
    case UserFile::Refusal::TooMuchMemory:
        return Kind::NotASound;
    case UserFile::Refusal::Unreadable:
    case UserFile::Refusal::None:
        break;
    }
    // exists() follows symbolic links, so a link whose target is gone counts as Missing.
    const QFileInfo info(path);
    return info.exists() ? Kind::Unreadable : Kind::Missing;
}

SoundFileProblem::Kind SoundFileProblem::ofRefusal(const QString &reason)
{
    return reason.contains(QLatin1String(DecoderMessage::namesOtherFiles)) ? Kind::NamesOtherFiles : Kind::NotASound;
}

SoundFileProblem::Kind SoundFileProblem::ofFailure(const QString &path, const QString &failure, qint64 limit)
{
    // Asked first, so that a decoder fault is not put down to the file.
    if (SoundDecoder::blamesDecoder(failure))
        return Kind::DecoderFailed;
    const Kind kind = of(path, limit);
    // ofRefusal() has no None to return, which keeps the result a real reason.
    return kind == Kind::None ? ofRefusal(failure) : kind;
}

QString SoundFileProblem::reason(Kind kind, qint64 limit)
{
    switch (kind) {
    case Kind::Missing:
        return tr("this file is no longer there");
    case Kind::Unreadable:
        return tr("this file cannot be read");
    case Kind::NotASound:
        return tr("this file is not a sound that can be played");
    case Kind::TooLarge:
        // Whole division rounds down: 52428800 bytes reads as 50, and a limit under 1048576 as 0.
        return tr("this file is larger than %1 MB, which is more than an alarm sound needs")
            .arg(limit / (1024 * 1024));
    case Kind::NamesOtherFiles:
        return tr("this file names other files or web addresses, which are not played");
    case Kind::DecoderFailed:
        return tr("the program's sound decoder failed");
    case Kind::None:
        break;
    }
    return {};
}
