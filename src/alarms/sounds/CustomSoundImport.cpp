#include "alarms/sounds/CustomSoundImport.h"

#include "alarms/sound/SoundFileProblem.h"
#include "platform/AudioEngine.h"
#include "platform/FileWriter.h"
#include "platform/SoundDecoder.h"
#include "platform/UserFile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <vector>

#include <unistd.h>

namespace {

// Enough decoded sound to tell a real stream from a few frames a decoder
// found by chance in noise: a tenth of a second.
constexpr qsizetype kEnoughFrames = AudioEngine::sampleRate / 10;
constexpr qint64 kChunk = 1024 * 1024;

} // namespace

CustomSoundImport::CustomSoundImport(QObject *parent) : QObject(parent) {}

CustomSoundImport::~CustomSoundImport()
{
    if (!m_thread)
        return;
    m_cancel->store(true);
    m_thread->wait();
    delete m_thread;
}

bool CustomSoundImport::start(const QString &source, const QString &destination)
{
    if (m_thread)
        return false;
    auto cancel = std::make_shared<std::atomic_bool>(false);
    auto outcome = std::make_shared<Outcome>(Outcome::Cancelled);
    auto reason = std::make_shared<QString>();
    m_cancel = cancel;
    m_reason.clear();
    m_thread = QThread::create([source, destination, cancel, outcome, reason] {
        *outcome = run(source, destination, *cancel, reason.get());
    });
    connect(m_thread, &QThread::finished, this, [this, outcome, reason] {
        // Sent just before the thread's very end.
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
        m_reason = *reason;
        emit finished(*outcome);
    }, Qt::QueuedConnection);
    m_thread->start();
    return true;
}

CustomSoundImport::Outcome CustomSoundImport::run(const QString &source, const QString &destination,
                                                  const std::atomic_bool &cancel, QString *reason)
{
    const auto copyFailed = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return Outcome::CopyFailed;
    };
    const QFileInfo info(source);
    // Only a plain file: a pipe or a device would never end.
    if (!info.isFile() || info.size() == 0)
        return Outcome::NotASound;
    if (info.size() > maximumBytes)
        return Outcome::TooLarge;
    QString failure;
    bool decoded = decodes(source, cancel, &failure);
    // A decoder that failed is no verdict on the file: a fresh one checks
    // it once more.
    if (!decoded && !cancel && SoundDecoder::blamesDecoder(failure))
        decoded = decodes(source, cancel, &failure);
    if (!decoded) {
        if (cancel)
            return Outcome::Cancelled;
        if (SoundDecoder::blamesDecoder(failure))
            return Outcome::DecoderFailed;
        return SoundFileProblem::ofRefusal(failure) == SoundFileProblem::Kind::NamesOtherFiles ? Outcome::NamesOtherFiles
                                                                                               : Outcome::NotASound;
    }

    // Opened as the shared reader opens: what was checked is what is copied.
    const int fd = UserFile::openRegular(source, maximumBytes);
    QFile in;
    if (fd < 0 || !in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        qWarning().noquote() << "Sound not readable:" << source << in.errorString();
        return copyFailed(tr("the chosen file cannot be read"));
    }
    // Never over a file of that name that came meanwhile.
    FileWriter out(destination, FileWriter::Mode::NewOnly);
    QByteArray chunk;
    qint64 total = 0;
    for (;;) {
        if (cancel)
            return Outcome::Cancelled;
        chunk = in.read(kChunk);
        if (chunk.isEmpty())
            break;
        total += chunk.size();
        // It grew since it was measured: not the file that was checked.
        if (total > maximumBytes)
            return Outcome::TooLarge;
        if (!out.write(chunk))
            break;
    }
    if (in.error() != QFileDevice::NoError) {
        qWarning().noquote() << "Sound not copied:" << source << in.errorString();
        return copyFailed(tr("the chosen file could not be read to its end"));
    }
    if (const FileWriter::Outcome copied = out.commit(); !copied) {
        qWarning().noquote() << "Sound not copied to" << destination << copied.reason;
        return copyFailed(copied.reason);
    }
    return Outcome::Copied;
}

bool CustomSoundImport::decodes(const QString &path, const std::atomic_bool &cancel, QString *failure)
{
    QString reason;
    const std::unique_ptr<SampleSource> source = SoundDecoder::open(path, &reason, &cancel);
    if (failure)
        *failure = reason;
    if (!source) {
        if (!cancel)
            qWarning().noquote() << "Not a sound:" << path << "-" << reason;
        return false;
    }
    // Enough of it must decode: a few frames a decoder found by chance in
    // noise are no sound, while a short sound may end sooner.
    std::vector<float> piece(size_t(kEnoughFrames) * AudioEngine::channels);
    qsizetype decoded = 0;
    while (decoded < kEnoughFrames && !source->atEnd() && !cancel) {
        const qsizetype got = source->read(piece.data(), kEnoughFrames - decoded);
        if (got == 0)
            break;
        decoded += got;
    }
    if (cancel)
        return false;
    if (!source->error().isEmpty()) {
        qWarning().noquote() << "Not a sound:" << path << "-" << source->error();
        if (failure)
            *failure = source->error();
        return false;
    }
    return decoded >= kEnoughFrames || (source->atEnd() && decoded > 0);
}

QString CustomSoundImport::messageFor(Outcome outcome, const QString &reason)
{
    switch (outcome) {
    case Outcome::TooLarge:
    case Outcome::NotASound:
    case Outcome::NamesOtherFiles: {
        // In the words a ringing alarm uses for a file it cannot play.
        using Kind = SoundFileProblem::Kind;
        const Kind kind = outcome == Outcome::TooLarge          ? Kind::TooLarge
                          : outcome == Outcome::NamesOtherFiles ? Kind::NamesOtherFiles
                                                                : Kind::NotASound;
        QString why = SoundFileProblem::reason(kind, maximumBytes);
        why[0] = why.at(0).toUpper();
        return tr("%1, so it was not added.").arg(why);
    }
    case Outcome::DecoderFailed:
        return tr("The sound could not be checked, as %1, so it was not added. Try again later.")
            .arg(SoundFileProblem::reason(SoundFileProblem::Kind::DecoderFailed, maximumBytes));
    case Outcome::CopyFailed:
        if (!reason.isEmpty())
            return tr("The sound could not be copied into your sounds folder: %1. It was not added.").arg(reason);
        return tr("The sound could not be copied into your sounds folder, so it was not added.");
    case Outcome::Copied:
    case Outcome::Cancelled:
        break;
    }
    return {};
}
