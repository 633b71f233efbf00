#include "DecodeProcesses.h"
#include "EncodedSounds.h"
#include "TestMain.h"

#include "platform/AudioEngine.h"
#include "platform/SharedSounds.h"
#include "platform/SoundDecoder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <signal.h>

#include <cmath>
#include <functional>
#include <vector>

namespace tst_SharedSounds {

namespace {

constexpr int kChannels = AudioEngine::channels;

// Every frame from `frame` on, as the source hands them out. A source the
// engine plays may have nothing ready for a moment: it is asked again, as
// the engine would next period, for a while.
// `midway` runs once, when `at` frames have been read.
std::vector<float> readAll(SampleSource &source, qint64 frame = 0, qint64 at = -1,
                           const std::function<void()> &midway = {})
{
    std::vector<float> all;
    if (!source.seek(frame))
        return all;
    std::vector<float> piece(size_t(1000) * kChannels);
    QElapsedTimer sinceSome;
    sinceSome.start();
    while (!source.atEnd()) {
        const qsizetype got = source.read(piece.data(), 1000);
        if (got <= 0) {
            if (sinceSome.elapsed() > 10000)
                break;
            QThread::msleep(1);
            continue;
        }
        sinceSome.restart();
        all.insert(all.end(), piece.begin(), piece.begin() + got * kChannels);
        if (midway && at >= 0 && qint64(all.size()) / kChannels >= at) {
            midway();
            at = -1;
        }
    }
    return all;
}

bool loud(const std::vector<float> &frames, qint64 from, qint64 to)
{
    for (qint64 i = from; i < to && i < qint64(frames.size()) / kChannels; ++i)
        if (std::abs(frames[size_t(i) * kChannels]) > 0.1f)
            return true;
    return false;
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

    // The last resort of a ringing alarm is never silent: where the sound
    // cannot open, or its decoder dies or freezes under it, the beeping made
    // here plays in its place, and it loops.
    void lastResortBeepsWhereTheSoundCannotPlay_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("no sound in it") << "words";
        QTest::newRow("no decoder") << "no decoder";
        QTest::newRow("decoder killed") << "kill";
        QTest::newRow("decoder frozen") << "stop";
        QTest::newRow("decoder frozen midway") << "stop midway";
        QTest::newRow("a sound that plays") << "";
    }
    void lastResortBeepsWhereTheSoundCannotPlay()
    {
        QFETCH(QString, trouble);
        const QString file = path(QStringLiteral("low.wav"));
        // Three seconds at 200 Hz: nothing like the beeping's pitch. One
        // frozen midway is too long to be kept whole as it plays, so its
        // second turn needs the decoder.
        const bool midway = trouble == QLatin1String("stop midway");
        QVERIFY(tempelo_test::writeWav(file, sine(200, 0.5), 44100, midway ? 30.0 : 3.0));
        QString opened = file;
        if (trouble == QLatin1String("missing"))
            opened = path(QStringLiteral("gone.wav"));
        if (trouble == QLatin1String("words")) {
            opened = path(QStringLiteral("words.mp3"));
            QFile f(opened);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("Not a sound at all.\n").repeated(100));
        }
        if (trouble == QLatin1String("no decoder"))
            SoundDecoder::setProgram(path(QStringLiteral("missing-decoder")));
        const auto restore = qScopeGuard([] { SoundDecoder::setProgram(QString()); });
        std::unique_ptr<SampleSource> source = SharedSounds::openOrBeep(opened);
        QVERIFY(source);
        // The one decoder at work on it, sent `signal`; false where there is not one.
        const auto signalDecoder = [](int signal) {
            const QList<tempelo_test::DecodeProcess> running = tempelo_test::decodersAtWork();
            return running.size() == 1 && ::kill(running[0].pid, signal) == 0;
        };
        if (trouble == QLatin1String("kill") || trouble == QLatin1String("stop"))
            QVERIFY(signalDecoder(trouble == QLatin1String("kill") ? SIGKILL : SIGSTOP));
        // Two turns of whatever plays, read as the engine reads: a turn
        // seeks back to the start. They differ in length where the trouble
        // came after some of the sound had played.
        std::vector<float> heard;
        qint64 lastTurnStart = 0;
        bool frozen = false;
        const auto freeze = [&] { frozen = signalDecoder(SIGSTOP); };
        for (int turn = 0; turn < 2; ++turn) {
            const std::vector<float> part = readAll(*source, 0, turn == 0 && midway ? 4 * 44100 : -1, freeze);
            if (turn == 0 && midway)
                QVERIFY(frozen);
            QVERIFY(!part.empty());
            lastTurnStart = qint64(heard.size()) / kChannels;
            heard.insert(heard.end(), part.begin(), part.end());
        }
        QVERIFY(source->error().isEmpty());
        const qint64 frames = qint64(heard.size()) / kChannels;
        // The beeping's pitch (2 kHz) against the sound's (200 Hz), at the
        // start of the last turn.
        const auto pitchIn = [&](qint64 from) {
            qint64 i = from;
            while (i < frames && std::abs(heard[size_t(i) * kChannels]) < 0.1f)
                ++i;
            int crossings = 0;
            for (qint64 j = i + 1; j < std::min(frames, i + 2400); ++j)
                if (heard[size_t(j - 1) * kChannels] < 0 && heard[size_t(j) * kChannels] >= 0)
                    ++crossings;
            return crossings * 20.0;
        };
        QVERIFY(loud(heard, 0, frames));
        const double lastTurn = pitchIn(lastTurnStart);
        if (trouble.isEmpty())
            QVERIFY2(std::abs(lastTurn - 200) < 40, qPrintable(QString::number(lastTurn)));
        else
            QVERIFY2(std::abs(lastTurn - 2000) < 200, qPrintable(QString::number(lastTurn)));
        source.reset();
        QVERIFY(tempelo_test::decodersLeftBehind().isEmpty());
    }
};

TEMPELO_TEST_MAIN(TestSharedSounds)

} // namespace tst_SharedSounds

#include "tst_SharedSounds.moc"
