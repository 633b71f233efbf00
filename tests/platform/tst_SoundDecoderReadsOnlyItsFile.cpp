#include "EncodedSounds.h"
#include "StubHttpServer.h"
#include "TestMain.h"

#include "platform/AudioEngine.h"
#include "platform/DecoderMessage.h"
#include "platform/SoundDecoder.h"

namespace tst_SoundDecoderReadsOnlyItsFile {

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(TEMPELO_TEST_DATA "/sound/") + name;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The decoder reads the one file it is handed and nothing else: a file that
// only names other sounds (a stream's playlist, a manifest, a list to join,
// an image sequence's pattern) is refused in words of its own, and the web
// server its addresses point at never hears a thing, even when it would
// serve a real sound.
class TestSoundDecoderReadsOnlyItsFile : public QObject
{
    Q_OBJECT

private slots:
    void refusesWhatNamesOtherFiles_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("name");
        QTest::newRow("HLS stream named .mp3") << "refers/stream.m3u8" << "Innocent.mp3";
        QTest::newRow("HLS stream") << "refers/stream.m3u8" << "Stream.m3u8";
        QTest::newRow("M3U playlist") << "refers/playlist.m3u" << "Songs.m3u";
        QTest::newRow("M3U playlist named .ogg") << "refers/playlist.m3u" << "Songs.ogg";
        QTest::newRow("PLS playlist named .mp3") << "refers/playlist.pls" << "Radio.mp3";
        QTest::newRow("concatenation list") << "refers/list.ffconcat" << "Joined.ffconcat";
        QTest::newRow("concatenation list named .flac") << "refers/list.ffconcat" << "Joined.flac";
        QTest::newRow("DASH manifest") << "refers/manifest.mpd" << "Stream.mpd";
        QTest::newRow("DASH manifest named .m4a") << "refers/manifest.mpd" << "Stream.m4a";
        QTest::newRow("addresses named .wav") << "refers/addresses.txt" << "Links.wav";
        // A real sound under a name that reads as the pattern of numbered pictures.
        QTest::newRow("image sequence pattern") << "steps.mp3" << "Ring%03d.png";
    }
    void refusesWhatNamesOtherFiles()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, name);
        const QByteArray sound = readAll(tst_SoundDecoderReadsOnlyItsFile::fixture(QStringLiteral("steps.mp3")));
        QVERIFY(!sound.isEmpty());
        tempelo_test::StubHttpServer server(
            tempelo_test::StubHttpServer::response("200 OK", sound).replace("text/plain", "audio/mpeg"));
        QVERIFY(server.listen());
        const QByteArray address = server.url(QString()).toString().toUtf8();
        QByteArray content = readAll(tst_SoundDecoderReadsOnlyItsFile::fixture(fixture));
        QVERIFY(!content.isEmpty());
        content.replace("@SERVER@", address);
        const QString folder = tempelo_test::homeDir();
        const QString path = folder + u'/' + name;
        QVERIFY(writeAll(path, content));
        // What a pattern would open next, there to be found.
        QVERIFY(writeAll(folder + QStringLiteral("/Ring001.png"), sound));

        QString error;
        const std::unique_ptr<SampleSource> source = SoundDecoder::open(path, &error);
        QVERIFY(!source);
        QVERIFY2(error.contains(QLatin1String(DecoderMessage::namesOtherFiles)), qPrintable(error));
        QVERIFY(!server.contactedWithin(300));
    }

    // What the program plays still plays, whatever container it comes in:
    // the kinds its sound list offers beyond those every decoder test reads.
    void soundsStillPlay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QString>("muxer");
        QTest::newRow("raw AAC") << "Tone.aac" << "aac" << "adts";
        QTest::newRow("MPEG-4 named .mp4") << "Tone.mp4" << "aac" << "mp4";
        QTest::newRow("MPEG-4 named .m4a") << "Tone.m4a" << "aac" << "ipod";
        QTest::newRow("MP3") << "Steps.mp3" << QString() << QString();
        QTest::newRow("Ogg Vorbis") << "Steps.ogg" << QString() << QString();
    }
    void soundsStillPlay()
    {
        QFETCH(QString, name);
        QFETCH(QString, encoder);
        QFETCH(QString, muxer);
        const QString path = tempelo_test::homeDir() + u'/' + name;
        if (encoder.isEmpty())
            QVERIFY(QFile::copy(fixture(name.toLower()), path));
        else if (!tempelo_test::encodeSound(path, qPrintable(encoder), qPrintable(muxer),
                                             tempelo_test::toneBurst(0, 2), 44100, 2.0))
            QSKIP("this machine's FFmpeg cannot make this kind");
        QString error;
        const std::unique_ptr<SampleSource> source = SoundDecoder::open(path, &error);
        QVERIFY2(source, qPrintable(error));
        std::vector<float> piece(size_t(4800) * AudioEngine::channels);
        qint64 frames = 0;
        while (!source->atEnd() && frames < AudioEngine::sampleRate) {
            const qsizetype got = source->read(piece.data(), 4800);
            if (got == 0)
                break;
            frames += got;
        }
        QVERIFY2(frames >= AudioEngine::sampleRate, qPrintable(QString::number(frames)));
        QVERIFY2(source->error().isEmpty(), qPrintable(source->error()));
    }
};

TEMPELO_TEST_MAIN(TestSoundDecoderReadsOnlyItsFile)

} // namespace tst_SoundDecoderReadsOnlyItsFile

#include "tst_SoundDecoderReadsOnlyItsFile.moc"
