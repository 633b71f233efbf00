/*
 * Runs the import of a sound file into a new place and checks three things for each outcome: the
 * returned value, whether the destination exists, and the message for the user. Each row picks a
 * real tone or plain text as the source, and the decoder program to check it with. That program is
 * set for the whole process, so it is put back after each row.
 */
#include "TestMain.h"

#include "PulseNullSink.h"
#include "alarms/sounds/CustomSoundImport.h"
#include "platform/SoundDecoder.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace tst_CustomSoundImport {

// The import's check tells the file's problem from its decoder's: a good
// sound is refused as unchecked, never as no sound, when the decoder fails,
// and nothing is added either way.
class TestCustomSoundImport : public QObject
{
    Q_OBJECT

private slots:
    void refusalTellsWhoFailed_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QString>("decoder"); // empty: the program's own
        QTest::addColumn<CustomSoundImport::Outcome>("outcome");
        QTest::addColumn<QString>("message");
        QTest::newRow("good sound") << true << QString() << CustomSoundImport::Outcome::Copied << QString();
        QTest::newRow("words named .wav") << false << QString() << CustomSoundImport::Outcome::NotASound
                                          << "This file is not a sound that can be played, so it was not added.";
        // /bin/true exits with success but writes nothing. A clean exit alone must therefore not
        // count as a decoded sound, nor the missing output as the file's fault.
        QTest::newRow("good sound, decoder not one")
            << true << "/bin/true" << CustomSoundImport::Outcome::DecoderFailed
            << "The sound could not be checked, as the program's sound decoder failed, so it was not added. Try "
               "again later.";
        QTest::newRow("good sound, decoder missing")
            << true << "missing-decoder" << CustomSoundImport::Outcome::DecoderFailed
            << "The sound could not be checked, as the program's sound decoder failed, so it was not added. Try "
               "again later.";
    }
    void refusalTellsWhoFailed()
    {
        QFETCH(bool, sound);
        QFETCH(QString, decoder);
        QFETCH(CustomSoundImport::Outcome, outcome);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("Birds.wav"));
        if (sound) {
            QVERIFY(PulseNullSink::writeTone(source, 1.0));
        } else {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The text is 32 bytes long, so this makes a file of 6400 bytes. It is refused for
            // what it holds, not for being empty.
            file.write(QByteArray("Not a sound at all, only words.\n").repeated(200));
        }
        // A name without a leading slash is placed in the row's own temporary folder, where
        // nothing creates it, so "missing-decoder" can't be found by accident.
        if (!decoder.isEmpty())
            SoundDecoder::setProgram(decoder.startsWith(u'/') ? decoder : dir.filePath(decoder));
        // A failing QCOMPARE returns at once, so a plain call at the end would be skipped and the
        // next row would run with this row's decoder.
        const auto restore = qScopeGuard([] { SoundDecoder::setProgram(QString()); });
        const QString destination = dir.filePath(QStringLiteral("Ringtones-Birds.wav"));
        const std::atomic_bool cancel = false;
        QCOMPARE(CustomSoundImport::run(source, destination, cancel), outcome);
        // The file must exist after Copied and must not after a refusal, so a partial copy left
        // behind fails the row.
        QCOMPARE(QFile::exists(destination), outcome == CustomSoundImport::Outcome::Copied);
        QCOMPARE(CustomSoundImport::messageFor(outcome), message);
    }
};

TEMPELO_TEST_MAIN(TestCustomSoundImport)

} // namespace tst_CustomSoundImport

#include "tst_CustomSoundImport.moc"
