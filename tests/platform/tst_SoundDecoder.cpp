#include "DecodeProcesses.h"
#include "EncodedSounds.h"
#include "NamedPipe.h"
#include "ProgramProcess.h"
#include "TestMain.h"

#include "platform/AudioEngine.h"
#include "platform/DecoderHealth.h"
#include "platform/SoundDecoder.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <chrono>
#include <set>
#include <thread>

#include <malloc.h>
#include <signal.h>

namespace tst_SoundDecoder {

namespace {

constexpr int kRate = AudioEngine::sampleRate;
constexpr double kSeconds = 4.0;
// The tone of every fixture: 1 kHz from 2 s to 3 s.
constexpr double kToneFrom = 2.0;
constexpr double kToneTo = 3.0;

QString fixturePath(const QString &name)
{
    return tempelo_test::homeDir() + u'/' + name;
}

// Writes the fixture of one kind; false when this machine cannot make it.
bool makeFixture(const QString &kind, const QString &path)
{
    const tempelo_test::Signal tone = tempelo_test::toneBurst(kToneFrom, kToneTo);
    if (kind == QLatin1String("wav"))
        return tempelo_test::writeWav(path, tone, 44100, kSeconds);
    if (kind == QLatin1String("aiff"))
        return tempelo_test::writeAiff(path, tone, 22050, kSeconds);
    struct Encoding
    {
        const char *kind, *encoder, *fallback, *muxer;
        int rate;
    };
    static const Encoding encodings[] = {
        {"mp3", "libmp3lame", "libshine", "mp3", 44100}, {"ogg", "libvorbis", "vorbis", "ogg", 44100},
        {"opus", "libopus", "opus", "opus", 48000},      {"flac", "flac", "flac", "flac", 44100},
        {"m4a", "aac", "libfdk_aac", "ipod", 44100},
    };
    for (const Encoding &e : encodings)
        if (kind == QLatin1String(e.kind))
            return tempelo_test::encodeSound(path, e.encoder, e.muxer, tone, e.rate, kSeconds)
                   || tempelo_test::encodeSound(path, e.fallback, e.muxer, tone, e.rate, kSeconds);
    return false;
}

// Every frame the source gives from where it stands, read in pieces of the
// size an engine's period asks for.
std::vector<float> readAll(SampleSource &source, qint64 most = qint64(kRate) * 3600)
{
    std::vector<float> all;
    std::vector<float> piece(size_t(1024) * AudioEngine::channels);
    while (!source.atEnd() && qint64(all.size()) / AudioEngine::channels < most) {
        const qsizetype got = source.read(piece.data(), 1024);
        if (got == 0 && !source.atEnd())
            return {}; // a file source never makes the engine wait
        all.insert(all.end(), piece.begin(), piece.begin() + got * AudioEngine::channels);
    }
    return all;
}

// The first frame at or after `from` whose sound is clearly heard; -1 for none.
qint64 firstLoud(const std::vector<float> &frames, qint64 from = 0)
{
    for (qint64 i = from; i < qint64(frames.size()) / AudioEngine::channels; ++i)
        if (std::abs(frames[size_t(i) * AudioEngine::channels]) > 0.1f)
            return i;
    return -1;
}

qint64 lastLoud(const std::vector<float> &frames)
{
    for (qint64 i = qint64(frames.size()) / AudioEngine::channels - 1; i >= 0; --i)
        if (std::abs(frames[size_t(i) * AudioEngine::channels]) > 0.1f)
            return i;
    return -1;
}

// Pitch of the left channel over [from, to) frames, by its rising zero crossings.
double hertz(const std::vector<float> &frames, qint64 from, qint64 to)
{
    int crossings = 0;
    for (qint64 i = from + 1; i < to; ++i)
        if (frames[size_t(i - 1) * AudioEngine::channels] < 0 && frames[size_t(i) * AudioEngine::channels] >= 0)
            ++crossings;
    return crossings * double(kRate) / double(to - from);
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double seconds(qint64 frames)
{
    return double(frames) / kRate;
}

// A minute of a 440 Hz tone, mono 8-bit at 8 kHz: a decoder sending it is
// well inside it for as long as a test looks.
bool writeMinuteTone(const QString &path)
{
    return tempelo_test::writeWav(
        path, [](double t) { return 0.5 * std::sin(2 * M_PI * 440 * t); }, 8000, 60.0, 1);
}

// Reads what the source gives now into `frames`; true once it is at its end.
bool readOn(SampleSource &source, qint64 &frames)
{
    std::vector<float> piece(size_t(4800) * AudioEngine::channels);
    for (int i = 0; i < 50 && !source.atEnd(); ++i) {
        const qsizetype got = source.read(piece.data(), 4800);
        frames += got;
        if (got == 0)
            break;
    }
    return source.atEnd();
}

// `frames` frames as a playing engine reads them, a period at a time; a
// read that gives nothing yet is asked again a moment later.
std::vector<float> readLive(SampleSource &source, qint64 frames)
{
    std::vector<float> all;
    std::vector<float> piece(size_t(960) * AudioEngine::channels);
    QElapsedTimer clock;
    clock.start();
    while (qint64(all.size()) / AudioEngine::channels < frames && !source.atEnd() && clock.elapsed() < 10000) {
        const qsizetype want = qsizetype(std::min<qint64>(960, frames - qint64(all.size()) / AudioEngine::channels));
        const qsizetype got = source.read(piece.data(), want);
        all.insert(all.end(), piece.begin(), piece.begin() + got * AudioEngine::channels);
        if (got == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return all;
}

// Whether every thread of the process sleeps and none ran for a moment: a
// decoder that has sent all it can and waits for the program to read.
bool processAtRest(pid_t pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto fields = sounddecoding::statFields(pid, pid_t(task.toInt()));
        if (!fields || fields->value(0) != "S")
            return false;
    }
    const tempelo_test::CpuTime ran(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return ran.spent() == 0;
}

} // namespace

class TestSoundDecoder : public QObject
{
    Q_OBJECT

private:
    void kinds()
    {
        QTest::addColumn<QString>("kind");
        // Lossy codecs smear an edge over a few milliseconds and pad the end
        // by up to a frame; the lossless ones keep both to the sample,
        // give or take the resampler.
        QTest::addColumn<double>("tolerance");
        QTest::newRow("WAV") << "wav" << 0.002;
        QTest::newRow("AIFF") << "aiff" << 0.002;
        QTest::newRow("FLAC") << "flac" << 0.002;
        QTest::newRow("MP3") << "mp3" << 0.010;
        QTest::newRow("Ogg Vorbis") << "ogg" << 0.010;
        QTest::newRow("Ogg Opus") << "opus" << 0.010;
        QTest::newRow("MPEG-4 AAC") << "m4a" << 0.010;
    }

    std::unique_ptr<SampleSource> openFixture(const QString &kind)
    {
        const QString path = fixturePath(QStringLiteral("tone.") + kind);
        if (!QFile::exists(path) && !makeFixture(kind, path))
            return nullptr;
        QString error;
        std::unique_ptr<SampleSource> source = SoundDecoder::open(path, &error);
        if (!source)
            qWarning().noquote() << "not opened:" << error;
        return source;
    }

private slots:
    // Each kind comes out in the engine's format: stereo at its rate, the
    // tone at its pitch (a wrong conversion moves it) and in its place, the
    // length told before the end as the container gives it.
    void decodesEveryKind_data() { kinds(); }
    void decodesEveryKind()
    {
        QFETCH(QString, kind);
        QFETCH(double, tolerance);
        if (!QFile::exists(fixturePath(QStringLiteral("tone.") + kind))
            && !makeFixture(kind, fixturePath(QStringLiteral("tone.") + kind)))
            QSKIP("this machine's FFmpeg has no encoder for this kind");
        const std::unique_ptr<SampleSource> source = openFixture(kind);
        QVERIFY(source);
        QVERIFY(source->error().isEmpty());
        QVERIFY2(std::abs(seconds(source->length()) - kSeconds) < 0.1, qPrintable(QString::number(source->length())));
        const std::vector<float> frames = readAll(*source);
        QVERIFY(source->atEnd());
        QVERIFY(source->error().isEmpty());
        const qint64 total = qint64(frames.size()) / AudioEngine::channels;
        QVERIFY2(std::abs(seconds(total) - kSeconds) < 0.08, qPrintable(QString::number(seconds(total))));
        const qint64 on = firstLoud(frames);
        const qint64 off = lastLoud(frames);
        QVERIFY2(std::abs(seconds(on) - kToneFrom) <= tolerance, qPrintable(QString::number(seconds(on))));
        QVERIFY2(std::abs(seconds(off) - kToneTo) <= tolerance, qPrintable(QString::number(seconds(off))));
        QVERIFY(std::abs(hertz(frames, on + kRate / 10, on + kRate * 9 / 10) - 1000) < 10);
        float peak = 0;
        for (qint64 i = on; i < off; ++i) {
            peak = std::max(peak, std::abs(frames[size_t(i) * 2]));
            // The mono sound in both ears alike.
            QCOMPARE(frames[size_t(i) * 2 + 1], frames[size_t(i) * 2]);
        }
        QVERIFY2(peak > 0.4f && peak < 0.6f, qPrintable(QString::number(peak)));
    }

    // A seek lands on the frame asked for, forwards and back, at the start
    // again after the end, for the stretch's turn and the return after a
    // server loss.
    void seekLandsOnTheFrame_data() { kinds(); }
    void seekLandsOnTheFrame()
    {
        QFETCH(QString, kind);
        QFETCH(double, tolerance);
        const std::unique_ptr<SampleSource> source = openFixture(kind);
        if (!source)
            QSKIP("this machine's FFmpeg has no encoder for this kind");

        struct Landing
        {
            double at, toneStarts, toneEnds; // seconds; the tone relative to `at`
        };
        const Landing landings[] = {
            {1.9, 0.1, 1.1},  // just before the tone
            {2.5, 0.0, 0.5},  // inside it
            {0.25, 1.75, 2.75}, // back
            {1.0, 1.0, 2.0},
        };
        for (const Landing &l : landings) {
            QVERIFY(source->seek(qint64(l.at * kRate)));
            QVERIFY(!source->atEnd());
            const std::vector<float> frames = readAll(*source);
            const double on = seconds(firstLoud(frames));
            const double off = seconds(lastLoud(frames));
            QVERIFY2(std::abs(on - l.toneStarts) <= tolerance,
                     qPrintable(QStringLiteral("at %1: tone after %2").arg(l.at).arg(on)));
            QVERIFY2(std::abs(off - l.toneEnds) <= tolerance,
                     qPrintable(QStringLiteral("at %1: tone ends after %2").arg(l.at).arg(off)));
            QVERIFY2(std::abs(seconds(qint64(frames.size()) / 2) - (kSeconds - l.at)) < 0.08,
                     qPrintable(QStringLiteral("at %1: %2 s left").arg(l.at).arg(seconds(qint64(frames.size()) / 2))));
            QVERIFY(source->atEnd());
        }
    }

    // A short sound played through goes back to its start, or anywhere in
    // it, without its decoder: a ringtone loops on with the decode process
    // frozen (as on a machine too busy to run it), lands where asked, and no
    // process is held while it loops.
    void aSoundPlayedThroughLoopsWithoutItsDecoder_data() { kinds(); }
    void aSoundPlayedThroughLoopsWithoutItsDecoder()
    {
        QFETCH(QString, kind);
        QFETCH(double, tolerance);
        const std::unique_ptr<SampleSource> source = openFixture(kind);
        if (!source)
            QSKIP("this machine's FFmpeg has no encoder for this kind");
        const std::vector<float> first = readAll(*source);
        QVERIFY(source->atEnd());
        const pid_t pid = static_cast<SoundDecoder *>(source.get())->processId();
        if (pid > 0)
            QCOMPARE(::kill(pid, SIGSTOP), 0);
        for (int round = 0; round < 3; ++round) {
            QVERIFY(source->seek(0));
            QVERIFY(!source->atEnd());
            QVERIFY2(readAll(*source) == first, qPrintable(QStringLiteral("round %1").arg(round)));
            QVERIFY(source->atEnd());
            QVERIFY(source->error().isEmpty());
        }
        QVERIFY(source->seek(qint64(2.5 * kRate)));
        const std::vector<float> rest = readAll(*source);
        QVERIFY2(std::abs(seconds(lastLoud(rest)) - 0.5) <= tolerance, qPrintable(QString::number(seconds(lastLoud(rest)))));
        QCOMPARE(static_cast<SoundDecoder *>(source.get())->processId(), pid_t(0));
        QVERIFY(tempelo_test::decodersLeftBehind().isEmpty());
    }

    // A loop's turn plays its first half second from memory while the
    // decoder is frozen (as on a machine too busy to run it), whether the
    // loop goes back to the start of a long sound or to a stretch's start,
    // and wherever the voice was placed before it knew the stretch; the
    // decoder then goes on from the end of what was kept, and on a turn
    // read at the pace it plays its frames follow the kept ones at once.
    void aTurnPlaysFromMemory_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("turnAt");
        QTest::addColumn<bool>("placedFirst");
        QTest::newRow("a long sound's start") << QStringLiteral("minute.wav") << 0.0 << false;
        QTest::newRow("a long sound's stretch") << QStringLiteral("minute.wav") << 2.0 << false;
        QTest::newRow("a long sound's stretch, placed first") << QStringLiteral("minute.wav") << 2.0 << true;
        QTest::newRow("a short sound's stretch") << QStringLiteral("tone.wav") << 1.5 << false;
    }
    void aTurnPlaysFromMemory()
    {
        QFETCH(QString, file);
        QFETCH(double, turnAt);
        QFETCH(bool, placedFirst);
        const QString path = fixturePath(file);
        if (file == QLatin1String("minute.wav"))
            QVERIFY(QFile::exists(path) || writeMinuteTone(path));
        else
            QVERIFY(QFile::exists(path) || makeFixture(QStringLiteral("wav"), path));
        QString error;
        const std::unique_ptr<SampleSource> source = SoundDecoder::open(path, &error, nullptr, SoundDecoder::Pace::Live);
        QVERIFY2(source, qPrintable(error));
        const qint64 place = qint64(turnAt * kRate);
        // The engine's order: the turn place is told as the voice joins the
        // mix, then it goes where it starts, unless it was opened there.
        if (placedFirst)
            QVERIFY(source->seek(place));
        source->setTurnPlace(place);
        if (!placedFirst && place > 0)
            QVERIFY(source->seek(place));
        const std::vector<float> first = readLive(*source, kRate);
        QCOMPARE(qint64(first.size()) / AudioEngine::channels, qint64(kRate));

        const pid_t pid = static_cast<SoundDecoder *>(source.get())->processId();
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        auto thaw = qScopeGuard([pid] { ::kill(pid, SIGCONT); });
        QVERIFY(source->seek(place));
        std::vector<float> again;
        std::vector<float> piece(size_t(960) * AudioEngine::channels);
        for (qsizetype got = 960; got == 960 && qint64(again.size()) / AudioEngine::channels < kRate;) {
            got = source->read(piece.data(), 960);
            again.insert(again.end(), piece.begin(), piece.begin() + got * AudioEngine::channels);
        }
        const qint64 fromMemory = qint64(again.size()) / AudioEngine::channels;
        QVERIFY2(seconds(fromMemory) >= 0.45, qPrintable(QString::number(seconds(fromMemory))));
        QVERIFY(std::equal(again.begin(), again.end(), first.begin()));
        thaw.dismiss();
        QCOMPARE(::kill(pid, SIGCONT), 0);

        // On from the decoder: the frames after the kept ones, no gap.
        const std::vector<float> rest = readLive(*source, kRate - fromMemory);
        QCOMPARE(qint64(rest.size()) / AudioEngine::channels, kRate - fromMemory);
        const qsizetype shown = qsizetype(first.size()) - qsizetype(again.size());
        float worst = 0;
        for (qsizetype i = 0; i < shown; ++i)
            worst = std::max(worst, std::abs(rest[size_t(i)] - first[size_t(i) + again.size()]));
        QVERIFY2(worst < 0.05f, qPrintable(QString::number(worst)));

        // A turn read at the pace it plays, a period every 20 ms: the
        // decoder's frames are there as the head ends, once the decoder
        // has had its turn on a processor.
        QVERIFY(source->seek(place));
        QStringList short_;
        for (int period = 0; period < 40; ++period) {
            if (period == 24)
                QTRY_VERIFY_WITH_TIMEOUT(processAtRest(pid), 10000);
            const qsizetype got = source->read(piece.data(), 960);
            if (got < 960)
                short_ << QStringLiteral("%1 ms: %2").arg(period * 20).arg(got);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        QVERIFY2(short_.isEmpty(), qPrintable(short_.join(QStringLiteral(", "))));
        QVERIFY2(source->error().isEmpty(), qPrintable(source->error()));
    }

    // An hour-long sound plays through a window of a few seconds: the heap
    // hardly grows, wherever the sound is read or sought, and the decoder
    // reaches the end.
    void longSoundStaysSmall()
    {
        // Mono 8-bit at 8 kHz: an hour in 29 MB, written as a repeating tone.
        const QString path = fixturePath(QStringLiteral("hour.wav"));
        constexpr std::uint32_t bytes = 8000u * 3600u;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray header("RIFF");
            const auto le = [&header](std::uint32_t v, int n) {
                for (int i = 0; i < n; ++i)
                    header.append(char((v >> (8 * i)) & 0xff));
            };
            le(36 + bytes, 4);
            header.append("WAVEfmt ");
            for (std::uint32_t v : {16u, 1u, 1u, 8000u, 8000u, 1u, 8u})
                le(v, v == 16u || v == 8000u ? 4 : 2);
            header.append("data");
            le(bytes, 4);
            QCOMPARE(header.size(), 44);
            file.write(header);
            QByteArray second(8000, Qt::Uninitialized);
            for (int i = 0; i < second.size(); ++i)
                second[i] = char(128 + std::lround(60 * std::sin(2 * M_PI * 440 * i / 8000.0)));
            for (int s = 0; s < 3600; ++s)
                QCOMPARE(file.write(second), qint64(second.size()));
        }
        const size_t before = heapInUse();
        QString error;
        std::unique_ptr<SampleSource> source = SoundDecoder::open(path, &error);
        QVERIFY2(source, qPrintable(error));
        QCOMPARE(source->length(), qint64(3600) * kRate);
        size_t most = heapInUse();
        std::vector<float> piece(size_t(4800) * AudioEngine::channels);
        const auto play = [&](int tenths) {
            for (int i = 0; i < tenths; ++i) {
                QCOMPARE(source->read(piece.data(), 4800), qsizetype(4800));
                most = std::max(most, heapInUse());
            }
        };
        play(100);
        QVERIFY(source->seek(qint64(1800) * kRate));
        play(100);
        QVERIFY(source->seek(qint64(3595) * kRate));
        play(50);
        QCOMPARE(source->read(piece.data(), 4800), qsizetype(0));
        QVERIFY(source->atEnd());
        QVERIFY2(most - before < 16u * 1024 * 1024,
                 qPrintable(QStringLiteral("%1 MB held").arg(double(most - before) / (1 << 20))));
    }

    // What is no sound is refused at once, and says why.
    void refusesWhatIsNoSound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text named .mp3") << "Letter.mp3"
                                         << QByteArray("Dear diary,\nnothing rang today.\n").repeated(60)
                                         << "not a sound|no sound";
        QTest::newRow("empty") << "Empty.wav" << QByteArray() << "not a sound file";
        QTest::newRow("header without sound")
            << "Hollow.wav" << QByteArray::fromHex("524946462400000057415645666d74201000000001000100401f0000401f0000"
                                                   "0100080064617461a00f0000")
            << "no sound";
        QTest::newRow("picture named .ogg")
            << "Photo.ogg" << QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001000000010806000000")
            << "no sound";
        QTest::newRow("named pipe") << "Pipe.flac" << QByteArray() << "not a regular file";
        QTest::newRow("missing") << "Gone.m4a" << QByteArray() << "cannot be read";
    }
    void refusesWhatIsNoSound()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString path = fixturePath(name);
        std::optional<tempelo_test::NamedPipe> pipe;
        if (name.startsWith(QLatin1String("Pipe"))) {
            pipe.emplace(path);
            QVERIFY(pipe->made());
        } else if (!name.startsWith(QLatin1String("Gone"))) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QString error;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!SoundDecoder::open(path, &error));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(error.contains(QRegularExpression(reason)), qPrintable(error));
    }

    // The decode process going wrong in the middle of a sound (killed, or
    // stopped as a frozen one is) ends the sound within seconds with a
    // reason, whether reads wait for frames or give what there is; no read
    // waits for good, and no process is left, stopped or unreaped.
    void decoderTroubleEndsTheSound_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("live");
        QTest::newRow("killed, waiting reads") << int(SIGKILL) << false;
        QTest::newRow("killed, live reads") << int(SIGKILL) << true;
        QTest::newRow("frozen, waiting reads") << int(SIGSTOP) << false;
        QTest::newRow("frozen, live reads") << int(SIGSTOP) << true;
    }
    void decoderTroubleEndsTheSound()
    {
        QFETCH(int, signal);
        QFETCH(bool, live);
        const QString path = fixturePath(QStringLiteral("minute.wav"));
        QVERIFY(QFile::exists(path) || writeMinuteTone(path));
        QString error;
        std::unique_ptr<SampleSource> source = SoundDecoder::open(
            path, &error, nullptr, live ? SoundDecoder::Pace::Live : SoundDecoder::Pace::Waiting);
        QVERIFY2(source, qPrintable(error));
        const pid_t pid = static_cast<SoundDecoder *>(source.get())->processId();
        QVERIFY(pid > 0);
        qint64 frames = 0;
        QTRY_VERIFY_WITH_TIMEOUT((readOn(*source, frames), frames >= kRate), 10000);
        QVERIFY(!source->atEnd());
        QCOMPARE(::kill(pid, signal), 0);
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(readOn(*source, frames), 15000);
        QVERIFY2(source->error().contains(QLatin1String("decoder")), qPrintable(source->error()));
        // It ended where the decoder stopped, not at the sound's end.
        QVERIFY2(seconds(frames) < 30, qPrintable(QString::number(seconds(frames))));
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        std::vector<float> piece(size_t(100) * AudioEngine::channels);
        QCOMPARE(source->read(piece.data(), 100), qsizetype(0));
        QVERIFY(!source->seek(0));
        source.reset();
        QVERIFY(tempelo_test::decodersLeftBehind().isEmpty());
    }

    // Many sounds at once share a few decode processes, whatever their
    // number, and each plays as it would alone: one left unread (its
    // decoder's socket full, its thread waiting) holds none of the others
    // that share its process, and plays whole after them.
    void manySoundsShareFewProcesses()
    {
        const QString original = fixturePath(QStringLiteral("shared-by-many.wav"));
        QVERIFY(makeFixture(QStringLiteral("wav"), original));
        QString error;
        std::unique_ptr<SampleSource> alone = SoundDecoder::open(original, &error);
        QVERIFY2(alone, qPrintable(error));
        const std::vector<float> whole = readAll(*alone);
        QVERIFY(!whole.empty());
        alone.reset();
        // Each a file of its own, as two hundred alarms' sounds are.
        std::vector<std::unique_ptr<SampleSource>> sources;
        std::set<pid_t> processes;
        for (int i = 0; i < 12; ++i) {
            const QString copy = fixturePath(QStringLiteral("shared-by-many-%1.wav").arg(i));
            QFile::remove(copy);
            QVERIFY(QFile::copy(original, copy));
            sources.push_back(SoundDecoder::open(copy, &error));
            QVERIFY2(sources.back(), qPrintable(error));
            processes.insert(static_cast<SoundDecoder *>(sources.back().get())->processId());
        }
        QVERIFY2(processes.size() <= 4, qPrintable(QString::number(processes.size())));
        for (size_t i = 1; i < sources.size(); ++i)
            QVERIFY2(readAll(*sources[i]) == whole, qPrintable(QStringLiteral("sound %1").arg(i)));
        QVERIFY(readAll(*sources[0]) == whole);
        sources.clear();
        QVERIFY(tempelo_test::decodersLeftBehind().isEmpty());
    }

    // A decode process that dies or freezes with several sounds: each of
    // them ends with a reason that blames the decoder, the sounds of other
    // processes play on whole, and each failed sound opens again on a
    // fresh process, neither the one that failed nor one serving sounds on
    // their first try.
    void processTroubleTellsEverySoundItServes_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("killed") << int(SIGKILL);
        QTest::newRow("frozen") << int(SIGSTOP);
    }
    void processTroubleTellsEverySoundItServes()
    {
        QFETCH(int, signal);
        const QString original = fixturePath(QStringLiteral("minute.wav"));
        QVERIFY(QFile::exists(original) || writeMinuteTone(original));
        QStringList files;
        std::vector<std::unique_ptr<SampleSource>> sources;
        QMap<pid_t, int> served;
        QString error;
        for (int i = 0; i < 8; ++i) {
            files << fixturePath(QStringLiteral("troubled-%1.wav").arg(i));
            QFile::remove(files.last());
            QVERIFY(QFile::copy(original, files.last()));
            sources.push_back(SoundDecoder::open(files.last(), &error));
            QVERIFY2(sources.back(), qPrintable(error));
            ++served[static_cast<SoundDecoder *>(sources.back().get())->processId()];
        }
        pid_t victim = 0;
        for (auto at = served.cbegin(); at != served.cend(); ++at)
            if (at.value() >= 2)
                victim = at.key();
        QVERIFY2(victim > 0, "no process serves two sounds");
        std::vector<qint64> frames(sources.size(), 0);
        for (size_t i = 0; i < sources.size(); ++i)
            QTRY_VERIFY_WITH_TIMEOUT((readOn(*sources[i], frames[i]), frames[i] >= kRate), 10000);
        std::vector<bool> onVictim;
        for (const auto &source : sources)
            onVictim.push_back(static_cast<SoundDecoder *>(source.get())->processId() == victim);
        QCOMPARE(::kill(victim, signal), 0);
        QElapsedTimer clock;
        clock.start();
        for (size_t i = 0; i < sources.size(); ++i) {
            if (onVictim[i]) {
                QTRY_VERIFY_WITH_TIMEOUT(readOn(*sources[i], frames[i]), 15000);
                QVERIFY2(SoundDecoder::blamesDecoder(sources[i]->error()), qPrintable(sources[i]->error()));
                QVERIFY2(seconds(frames[i]) < 30, qPrintable(QString::number(seconds(frames[i]))));
            } else {
                // The others play to their ends.
                QVERIFY(!readAll(*sources[i]).empty());
                QVERIFY2(sources[i]->error().isEmpty(), qPrintable(sources[i]->error()));
            }
        }
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        std::set<pid_t> others;
        for (size_t i = 0; i < sources.size(); ++i)
            if (!onVictim[i])
                others.insert(static_cast<SoundDecoder *>(sources[i].get())->processId());
        std::vector<std::unique_ptr<SampleSource>> retried;
        for (size_t i = 0; i < sources.size(); ++i) {
            if (!onVictim[i])
                continue;
            retried.push_back(SoundDecoder::open(files[qsizetype(i)], &error));
            QVERIFY2(retried.back(), qPrintable(error));
            const pid_t pid = static_cast<SoundDecoder *>(retried.back().get())->processId();
            QVERIFY(pid != victim && !others.contains(pid));
            qint64 heard = 0;
            QTRY_VERIFY_WITH_TIMEOUT((readOn(*retried.back(), heard), heard >= kRate), 10000);
        }
        retried.clear();
        sources.clear();
        QTRY_VERIFY_WITH_TIMEOUT(tempelo_test::decodersLeftBehind().isEmpty(), 5000);
    }

    // A decoder waiting ahead of need that dies is reaped at once, never
    // left a zombie until the next sound opens, and another takes its place.
    void aSpareThatDiesIsReapedAndReplaced()
    {
        SoundDecoder::startSpare();
        const auto waiting = [] {
            QList<pid_t> pids;
            for (const tempelo_test::DecodeProcess &p : tempelo_test::decodeProcesses())
                if (!p.atWork && p.state != 'Z')
                    pids << p.pid;
            return pids;
        };
        // A spare is a program of some hundred libraries started: a loaded
        // machine takes longer to start one.
        QTRY_COMPARE_WITH_TIMEOUT(waiting().size(), 2, tempelo_test::stretched(10000));
        const pid_t victim = waiting().constFirst();
        QCOMPARE(::kill(victim, SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(waiting().size() == 2 && !waiting().contains(victim), tempelo_test::stretched(10000));
        QTRY_VERIFY_WITH_TIMEOUT(tempelo_test::decodersLeftBehind().isEmpty(), 5000);
        // The one that came in its place plays a sound.
        const QString path = fixturePath(QStringLiteral("minute.wav"));
        QVERIFY(QFile::exists(path) || writeMinuteTone(path));
        QString error;
        QVERIFY2(SoundDecoder::open(path, &error), qPrintable(error));
    }

    // A decoder that cannot serve (missing, not a decoder at all, or one that
    // never answers) refuses the sound with a reason, in bounded time, and
    // leaves no process; a cancel ends a wait on one that does not answer.
    void decoderThatCannotServeRefuses_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing-decoder" << false << "decoder could not be started";
        QTest::newRow("not a decoder") << "/bin/true" << false << "decoder stopped";
        QTest::newRow("never answers") << "sleeper" << false << "decoder did not answer";
        QTest::newRow("never answers, cancelled") << "sleeper" << true << "cancelled";
    }
    void decoderThatCannotServeRefuses()
    {
        QFETCH(QString, program);
        QFETCH(bool, cancelled);
        QFETCH(QString, reason);
        const QString path = fixturePath(QStringLiteral("minute.wav"));
        QVERIFY(QFile::exists(path) || writeMinuteTone(path));
        if (!program.startsWith(u'/'))
            program = fixturePath(program);
        if (program.endsWith(QLatin1String("sleeper"))) {
            QFile script(program);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nexec sleep 60\n");
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        SoundDecoder::setProgram(program);
        const auto restore = qScopeGuard([] { SoundDecoder::setProgram(QString()); });
        std::atomic_bool cancel = false;
        std::thread canceller;
        if (cancelled)
            canceller = std::thread([&cancel] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                cancel = true;
            });
        QString error;
        QElapsedTimer clock;
        clock.start();
        const std::unique_ptr<SampleSource> source = SoundDecoder::open(path, &error, &cancel);
        const qint64 took = clock.elapsed();
        if (canceller.joinable())
            canceller.join();
        QVERIFY(!source);
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY2(took < (cancelled ? 3000 : 15000), qPrintable(QString::number(took)));
        QVERIFY(tempelo_test::decodersLeftBehind().isEmpty());
    }

    // A decoder late to answer because it is at work (a busy machine gives
    // it little of a processor) is waited for, not killed and replaced by
    // one that would start from nothing: this one spends over a second on
    // the processor before it goes on as the real decoder.
    void decoderAtWorkIsWaitedFor()
    {
        const QString real = SoundDecoder::decodeProgram(QCoreApplication::applicationDirPath());
        QVERIFY(!real.isEmpty());
        const QString path = fixturePath(QStringLiteral("minute.wav"));
        QVERIFY(QFile::exists(path) || writeMinuteTone(path));
        const QString slow = fixturePath(QStringLiteral("slow-decoder"));
        QFile script(slow);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/bash\nend=$(( ${EPOCHREALTIME//[!0-9]/} + 1200000 ))\n"
                     "while (( ${EPOCHREALTIME//[!0-9]/} < end )); do :; done\nexec '"
                     + QFile::encodeName(real) + "' \"$@\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        SoundDecoder::setProgram(slow);
        const auto restore = qScopeGuard([] { SoundDecoder::setProgram(QString()); });
        QString error;
        const std::unique_ptr<SampleSource> source = SoundDecoder::open(path, &error, nullptr, SoundDecoder::Pace::Live);
        QVERIFY2(source, qPrintable(error));
        source->prepare();
        std::vector<float> piece(size_t(960) * AudioEngine::channels);
        QVERIFY(source->read(piece.data(), 960) > 0);
    }
};

TEMPELO_TEST_MAIN(TestSoundDecoder)

} // namespace tst_SoundDecoder

#include "tst_SoundDecoder.moc"
