#include "EncodedSounds.h"
#include "TestMain.h"

#include "platform/AudioEngine.h"
#include "platform/SharedSounds.h"
#include "platform/SoundDecoder.h"

#include <QFile>

#include <cmath>
#include <vector>

namespace tst_SharedSounds {

namespace {

constexpr int kChannels = AudioEngine::channels;

// Every frame from `frame` on, as the source hands them out.
std::vector<float> readAll(SampleSource &source, qint64 frame = 0)
{
    std::vector<float> all;
    if (!source.seek(frame))
        return all;
    std::vector<float> piece(size_t(1000) * kChannels);
    while (!source.atEnd()) {
        const qsizetype got = source.read(piece.data(), 1000);
        if (got <= 0)
            break;
        all.insert(all.end(), piece.begin(), piece.begin() + got * kChannels);
    }
    return all;
}

tempelo_test::Signal sine(double hertz, double level)
{
    return [=](double t) { return level * std::sin(2 * M_PI * hertz * t); };
}

} // namespace

// Sounds shared between the voices that play them at once.
class TestSharedSounds : public QObject
{
    Q_OBJECT

    QString path(const QString &name) const { return tempelo_test::homeDir() + u'/' + name; }

private slots:
    // A short sound played by a second voice is held once and read from
    // there, frame for frame what its decoder gives, from the start and
    // after a seek; once the last voice goes, nothing stays held.
    void secondVoiceReadsTheHeldCopy()
    {
        const QString file = path(QStringLiteral("short.wav"));
        QVERIFY(tempelo_test::writeWav(file, sine(440, 0.5), 44100, 3.0));
        QString error;
        const std::unique_ptr<SampleSource> alone = SoundDecoder::open(file, &error);
        QVERIFY2(alone, qPrintable(error));
        const std::vector<float> expected = readAll(*alone);
        const std::vector<float> expectedLate = readAll(*alone, 100000);
        QVERIFY(!expected.empty());

        std::unique_ptr<SampleSource> first = SharedSounds::open(file, &error);
        QVERIFY2(first, qPrintable(error));
        QCOMPARE(SharedSounds::heldCount(), 0);
        std::unique_ptr<SampleSource> second = SharedSounds::open(file, &error);
        std::unique_ptr<SampleSource> third = SharedSounds::open(file, &error);
        QVERIFY(second && third);
        QCOMPARE(SharedSounds::heldCount(), 1);
        QCOMPARE(second->length(), alone->length());
        for (SampleSource *source : {first.get(), second.get(), third.get()}) {
            QVERIFY(readAll(*source) == expected);
            QVERIFY(readAll(*source, 100000) == expectedLate);
        }
        first.reset();
        second.reset();
        QCOMPARE(SharedSounds::heldCount(), 1);
        third.reset();
        QCOMPARE(SharedSounds::heldCount(), 0);
    }

    // A sound too long to hold streams for every voice; a file replaced
    // under the same name while a copy is held is read anew.
    void longOrReplacedSoundIsNotTheHeldCopy()
    {
        const QString file = path(QStringLiteral("song.wav"));
        const double longSeconds = double(SharedSounds::mostHeldFrames) / AudioEngine::sampleRate + 5;
        QVERIFY(tempelo_test::writeWav(file, sine(440, 0.5), 8000, longSeconds, 1));
        QString error;
        {
            const std::unique_ptr<SampleSource> first = SharedSounds::open(file, &error);
            const std::unique_ptr<SampleSource> second = SharedSounds::open(file, &error);
            QVERIFY2(first && second, qPrintable(error));
            QCOMPARE(SharedSounds::heldCount(), 0);
        }

        const QString changing = path(QStringLiteral("changing.wav"));
        QVERIFY(tempelo_test::writeWav(changing, sine(440, 0.5), 44100, 2.0));
        const std::unique_ptr<SampleSource> first = SharedSounds::open(changing, &error);
        const std::unique_ptr<SampleSource> held = SharedSounds::open(changing, &error);
        QVERIFY(first && held);
        QCOMPARE(SharedSounds::heldCount(), 1);
        QVERIFY(QFile::remove(changing));
        QVERIFY(tempelo_test::writeWav(changing, sine(880, 0.25), 44100, 2.5));
        const std::unique_ptr<SampleSource> fresh = SharedSounds::open(changing, &error);
        QVERIFY2(fresh, qPrintable(error));
        const std::unique_ptr<SampleSource> decoded = SoundDecoder::open(changing, &error);
        QVERIFY(readAll(*fresh) == readAll(*decoded));
        QVERIFY(readAll(*held) != readAll(*decoded));
    }

    // What is no sound is refused with the decoder's reason, however often
    // it is asked for.
    void refusalKeepsItsReason()
    {
        const QString file = path(QStringLiteral("words.wav"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("Not a sound at all.\n").repeated(100));
        f.close();
        for (int i = 0; i < 2; ++i) {
            QString error;
            QVERIFY(!SharedSounds::open(file, &error));
            QVERIFY(!error.isEmpty());
        }
        QString error;
        QVERIFY(!SharedSounds::open(path(QStringLiteral("missing.wav")), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(SharedSounds::heldCount(), 0);
    }
};

TEMPELO_TEST_MAIN(TestSharedSounds)

} // namespace tst_SharedSounds

#include "tst_SharedSounds.moc"
