// Many alarms ringing sounds of their own at once, as the clock plays them:
// --sounds distinct sound files (200 by default) of --seconds each (25),
// each a looping voice of the audio engine opened through SharedSounds. It
// prints how long they took to start, the memory of this process and of
// its decode processes together (resident, and proportional where the
// kernel tells it) at its highest over a few seconds of ringing, the number
// of decode processes, and how long the quit (AudioEngine::shutDown) takes
// until no decode process is left. Without a sound server the voices run on
// silently, decoded all the same.
// Run it by hand: bin/sound-ringing-bench [--sounds 200] [--seconds 25]

#include "platform/AudioEngine.h"
#include "platform/SharedSounds.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include <unistd.h>

namespace {

// A tone of its own pitch, 16-bit mono at 16 kHz.
bool writeSound(const QString &path, double hz, double seconds)
{
    constexpr int rate = 16000;
    const int samples = int(rate * seconds);
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16(6000 * std::sin(2 * M_PI * hz * i / rate));
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A /proc status or smaps_rollup field, in kB; 0 when not there.
qint64 field(const QString &file, const QByteArray &name)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

QList<pid_t> decoders()
{
    QList<pid_t> found;
    const QString self = QString::number(::getpid());
    for (const QString &name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = pid_t(name.toInt(&number));
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        if (close < 0 || !line.contains("(tempelo-decode)"))
            continue;
        if (line.mid(close + 2).split(' ').value(1) == self.toLatin1())
            found << pid;
    }
    return found;
}

struct Memory
{
    qint64 rss = 0; // kB
    qint64 pss = 0; // kB
    qint64 decodersPss = 0; // kB, of pss
    int processes = 0;
};

Memory measureNow()
{
    Memory m;
    m.rss = field(QStringLiteral("/proc/self/status"), "VmRSS");
    m.pss = field(QStringLiteral("/proc/self/smaps_rollup"), "Pss");
    for (const pid_t pid : decoders()) {
        m.rss += field(QStringLiteral("/proc/%1/status").arg(pid), "VmRSS");
        const qint64 pss = field(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), "Pss");
        m.pss += pss;
        m.decodersPss += pss;
        ++m.processes;
    }
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int sounds = 200;
    double seconds = 25;
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--sounds"))
            sounds = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--seconds"))
            seconds = std::max(1.0, args[i + 1].toDouble());
    }
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < sounds; ++i) {
        files << dir.filePath(QStringLiteral("own-%1.wav").arg(i));
        if (!writeSound(files.last(), 200 + 5 * i, seconds)) {
            std::printf("could not write %s\n", qPrintable(files.last()));
            return 1;
        }
    }
    const Memory before = measureNow();

    AudioEngine &engine = AudioEngine::instance();
    std::atomic<int> started = 0;
    std::atomic<int> failed = 0;
    QObject::connect(&engine, &AudioEngine::started, &app, [&] { ++started; });
    QObject::connect(&engine, &AudioEngine::failed, &app, [&] { ++failed; });
    AudioEngine::VoiceSettings looping;
    looping.looping = true;
    looping.volume = 0.5;
    QElapsedTimer clock;
    clock.start();
    for (const QString &file : std::as_const(files))
        engine.play([file](QString *error) { return SharedSounds::open(file, error); }, looping);
    while (started + failed < sounds && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const qint64 allStarted = clock.elapsed();

    Memory most;
    clock.restart();
    while (clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const Memory now = measureNow();
        most.rss = std::max(most.rss, now.rss);
        if (now.pss > most.pss)
            most.decodersPss = now.decodersPss;
        most.pss = std::max(most.pss, now.pss);
        most.processes = std::max(most.processes, now.processes);
        QThread::msleep(250);
    }

    clock.restart();
    engine.shutDown();
    const qint64 shutDown = clock.elapsed();
    while (!decoders().isEmpty() && clock.elapsed() < 30000)
        QThread::msleep(10);
    const qint64 allGone = clock.elapsed();

    std::printf("%d sounds of %.0f s: %d started, %d failed, in %lld ms\n", sounds, seconds, int(started), int(failed),
                allStarted);
    std::printf("before:  resident %6.1f MB, proportional %6.1f MB, %d decode processes\n", before.rss / 1024.0,
                before.pss / 1024.0, before.processes);
    std::printf("ringing: resident %6.1f MB, proportional %6.1f MB (decoders %.1f MB), %d decode processes (highest)\n",
                most.rss / 1024.0, most.pss / 1024.0, most.decodersPss / 1024.0, most.processes);
    std::printf("quit:    shutDown %lld ms, no decode process left after %lld ms\n", shutDown, allGone);
    return 0;
}
