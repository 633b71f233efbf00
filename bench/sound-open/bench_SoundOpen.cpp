// What a sound costs from its open to its first frames, in wall time: the
// median and the slowest of --runs opens (20 by default) of each file given
// (the fallback ringtone when none is), through
//   process  SoundDecoder, decoding in tempelo-decode as the clock does,
//            each open a second after the one before, as sounds come: the
//            decoder started ahead has its libraries loaded by then;
//   burst    the same, opens back to back: each waits for a decoder still
//            loading (two hundred alarms of two hundred sounds at once);
//   inside   the same decoder in this process, as the clock once did.
// What a user hears is the difference: a voice starts that much later.
// Run it by hand: bin/sound-open-bench [--runs 20] [FILE…]

#include "decode/AudioFileDecoder.h"
#include "platform/AudioEngine.h"
#include "platform/SoundDecoder.h"
#include "platform/UserFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

using Opener = std::function<std::unique_ptr<SampleSource>(const QString &)>;

// Milliseconds from the open to the first frames read, each run.
std::vector<double> soundOpenTimes(const QString &path, int runs, const Opener &open, int gapMs = 0)
{
    std::vector<double> times;
    std::vector<float> piece(size_t(960) * AudioEngine::channels);
    for (int i = 0; i < runs; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
        QElapsedTimer timer;
        timer.start();
        const std::unique_ptr<SampleSource> source = open(path);
        if (source)
            source->prepare(); // as the engine has it done before a voice joins
        if (!source || source->read(piece.data(), 960) <= 0)
            return {};
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times;
}

void soundOpenPrint(const char *how, const std::vector<double> &times)
{
    if (times.empty()) {
        std::printf("  %-8s could not open it\n", how);
        return;
    }
    std::printf("  %-8s median %7.2f ms   slowest %7.2f ms\n", how, times[times.size() / 2], times.back());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int runs = 20;
    if (args.size() >= 2 && args.first() == QLatin1String("--runs")) {
        runs = std::max(1, args.at(1).toInt());
        args = args.mid(2);
    }
    if (args.isEmpty())
        args << QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                       QStringLiteral("sounds/freedesktop/stereo/alarm-clock-elapsed.oga"));
    const Opener process = [](const QString &path) {
        QString error;
        return SoundDecoder::open(path, &error, nullptr, SoundDecoder::Pace::Live);
    };
    const Opener inside = [](const QString &path) -> std::unique_ptr<SampleSource> {
        QString error;
        const int fd = UserFile::openRegular(path, UserFile::soundLimit);
        if (fd < 0)
            return nullptr;
        return AudioFileDecoder::open(fd, path, &error);
    };
    for (const QString &path : args) {
        std::printf("%s\n", qPrintable(QFileInfo(path).fileName()));
        // One of each first, so neither pays for the disk cache.
        SoundDecoder::startSpare();
        soundOpenTimes(path, 1, process, 1000);
        soundOpenTimes(path, 1, inside);
        soundOpenPrint("process", soundOpenTimes(path, runs, process, 1000));
        soundOpenPrint("burst", soundOpenTimes(path, runs, process));
        soundOpenPrint("inside", soundOpenTimes(path, runs, inside));
    }
    return 0;
}
