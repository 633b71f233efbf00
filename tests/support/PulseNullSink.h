#pragma once

// A PulseAudio server of the test's own with one null sink as the default
// output, reached through PULSE_SERVER for the life of the object. Nothing is
// heard; pactl reads what the program did to it, and the sink's monitor what
// it played.

#include <QDataStream>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <utility>

class PulseNullSink
{
public:
    static bool available()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty();
    }

    PulseNullSink()
    {
        const QString socket = m_dir.filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("pulse")));
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        startServer();
        m_previous = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", QByteArray("unix:") + socket.toUtf8());
        for (int i = 0; i < 100 && !ready(); ++i)
            QThread::msleep(50);
    }
    ~PulseNullSink()
    {
        if (m_recorder.state() != QProcess::NotRunning) {
            m_recorder.kill();
            m_recorder.waitForFinished(1000);
        }
        thaw();
        m_server.terminate();
        if (!m_server.waitForFinished(3000))
            m_server.kill();
        m_server.waitForFinished(1000);
        if (m_previous.isEmpty())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", m_previous);
    }
    PulseNullSink(const PulseNullSink &) = delete;
    PulseNullSink &operator=(const PulseNullSink &) = delete;

    // The server dies as a crash would take it, streams and all.
    void kill()
    {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
    // The server stops answering, as a frozen one does, and goes on.
    void freeze()
    {
        if (m_server.state() == QProcess::Running)
            ::kill(pid_t(m_server.processId()), SIGSTOP);
    }
    void thaw()
    {
        if (m_server.state() == QProcess::Running)
            ::kill(pid_t(m_server.processId()), SIGCONT);
    }
    // A server again at the same place, as a restarted desktop's comes back.
    bool restart()
    {
        startServer();
        for (int i = 0; i < 100 && !ready(); ++i)
            QThread::msleep(50);
        return ready();
    }

    bool ready() { return m_server.state() == QProcess::Running && pactl({"get-default-sink"}).trimmed() == "alarmtest"; }

    QByteArray pactl(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("pactl"), args);
        p.waitForFinished(5000);
        return p.readAllStandardOutput();
    }

    bool sinkMuted() { return pactl({"get-sink-mute", "alarmtest"}).contains("yes"); }
    // Percent of the first channel.
    int sinkVolume() { return firstPercent(pactl({"get-sink-volume", "alarmtest"})); }
    void setSink(bool muted, int percent)
    {
        pactl({"set-sink-mute", "alarmtest", muted ? "1" : "0"});
        pactl({"set-sink-volume", "alarmtest", QString::number(percent) + QLatin1Char('%')});
    }
    // Percent of each channel, in the sink's order.
    QList<int> sinkChannels()
    {
        QList<int> percents;
        const QString line = QString::fromUtf8(pactl({"get-sink-volume", "alarmtest"})).section(QLatin1Char('\n'), 0, 0);
        auto it = QRegularExpression(QStringLiteral("(\\d+)%")).globalMatch(line);
        while (it.hasNext())
            percents << it.next().captured(1).toInt();
        return percents;
    }
    void setSinkChannels(bool muted, const QList<int> &percents)
    {
        pactl({"set-sink-mute", "alarmtest", muted ? "1" : "0"});
        QStringList args{"set-sink-volume", "alarmtest"};
        for (int p : percents)
            args << QString::number(p) + QLatin1Char('%');
        pactl(args);
    }
    int sinkInputCount() { return int(pactl({"list", "short", "sink-inputs"}).count('\n')); }
    // Percent of the first playing stream; -1 without one.
    int sinkInputVolume()
    {
        const QByteArray all = pactl({"list", "sink-inputs"});
        return all.isEmpty() ? -1 : firstPercent(all);
    }

    // What the sink plays from now on, as 16-bit stereo at recordingRate.
    static constexpr int recordingRate = 44100;
    void startRecording()
    {
        m_recording.clear();
        m_recorder.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("alarmtest.monitor"),
                                                   QStringLiteral("--format=s16le"), QStringLiteral("--channels=2"),
                                                   QStringLiteral("--rate=%1").arg(recordingRate),
                                                   QStringLiteral("--latency-msec=20"), QStringLiteral("--raw")});
        m_recorder.waitForStarted(5000);
    }
    // What was recorded so far; the recording goes on.
    const QByteArray &recorded()
    {
        m_recording += m_recorder.readAllStandardOutput();
        return m_recording;
    }
    QByteArray stopRecording()
    {
        recorded();
        m_recorder.terminate();
        m_recorder.waitForFinished(3000);
        return std::exchange(m_recording, {}) + m_recorder.readAllStandardOutput();
    }
    static qsizetype recordedMs(const QByteArray &pcm) { return pcm.size() / 4 * 1000 / recordingRate; }

    // For each stretch of windowMs in pcm (as recorded): whether anything
    // above a whisper sounds in it.
    static QList<bool> soundingWindows(const QByteArray &pcm, int windowMs = 10)
    {
        const qsizetype frameBytes = 4;
        const qsizetype window = qsizetype(recordingRate) * windowMs / 1000 * frameBytes;
        QList<bool> sounding;
        const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
        for (qsizetype start = 0; start + window <= pcm.size(); start += window) {
            bool loud = false;
            for (qsizetype i = start / 2; i < (start + window) / 2 && !loud; ++i)
                loud = qAbs(int(samples[i])) > 200;
            sounding << loud;
        }
        return sounding;
    }
    // The longest run of silent windows in pcm, in ms.
    static int longestGapMs(const QByteArray &pcm, int windowMs = 10)
    {
        int longest = 0;
        int gap = 0;
        for (bool sounding : soundingWindows(pcm, windowMs)) {
            gap = sounding ? 0 : gap + 1;
            longest = std::max(longest, gap);
        }
        return longest * windowMs;
    }

    // Seconds of a sound whose pitch and loudness step up every second, as
    // a 16-bit mono PCM WAV file: second k is a tone of stepHz(k), so what
    // the sink plays tells which second of the file it came from whatever
    // the volume. tests/data/sound holds the same sound as MP3 and Ogg.
    static int stepHz(int second) { return 300 + 100 * second; }
    static bool writeSteps(const QString &path, int seconds = 10)
    {
        const int rate = 22050;
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        writeWavHeader(out, rate, rate * seconds);
        double phase = 0;
        for (int i = 0; i < rate * seconds; ++i) {
            const int second = i / rate;
            phase += 2 * M_PI * stepHz(second) / rate;
            out << qint16((4000 + 600 * second) * std::sin(phase));
        }
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    }
    // Which second of writeSteps' sound each stretch of windowMs in pcm (as
    // recorded) plays, told by its pitch: -1 where it is silent or no step.
    static QList<int> stepsHeard(const QByteArray &pcm, int windowMs = 50)
    {
        const qsizetype frames = qsizetype(recordingRate) * windowMs / 1000;
        const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
        QList<int> steps;
        for (qsizetype start = 0; (start + frames) * 4 <= pcm.size(); start += frames) {
            // Crossings of a band round zero on the left channel, so a
            // whisper of noise adds none.
            int crossings = 0;
            int side = 0;
            int peak = 0;
            for (qsizetype i = start; i < start + frames; ++i) {
                const int v = samples[2 * i];
                peak = std::max(peak, qAbs(v));
                const int now = v > 50 ? 1 : v < -50 ? -1 : 0;
                if (now != 0 && now != side) {
                    crossings += side != 0;
                    side = now;
                }
            }
            const double hz = crossings * 500.0 / windowMs;
            const int second = int(std::lround((hz - stepHz(0)) / (stepHz(1) - stepHz(0))));
            steps << (peak > 200 && std::abs(hz - stepHz(second)) <= 30 ? second : -1);
        }
        return steps;
    }

    // A sine tone of `seconds` as a 16-bit mono PCM WAV file.
    // A tone of so many seconds, after so many of silence.
    static bool writeTone(const QString &path, double seconds, double silentSeconds = 0)
    {
        const int rate = 22050;
        const int silent = int(rate * silentSeconds);
        const int samples = silent + int(rate * seconds);
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        writeWavHeader(out, rate, samples);
        for (int i = 0; i < samples; ++i)
            out << qint16(i < silent ? 0 : 8000 * std::sin(2 * M_PI * 660 * i / rate));
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    }

private:
    void startServer()
    {
        const QString socket = m_dir.filePath(QStringLiteral("native"));
        m_server.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--disallow-exit"), QStringLiteral("--log-target=stderr"),
                        QStringLiteral("--log-level=error"),
                        QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket,
                        QStringLiteral("--load=module-null-sink sink_name=alarmtest")});
        m_server.waitForStarted(5000);
    }
    static void writeWavHeader(QDataStream &out, int rate, int samples)
    {
        out.writeRawData("RIFF", 4);
        out << quint32(36 + samples * 2);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
            << quint16(16);
        out.writeRawData("data", 4);
        out << quint32(samples * 2);
    }
    static int firstPercent(const QByteArray &text)
    {
        const auto m = QRegularExpression(QStringLiteral("(\\d+)%")).match(QString::fromUtf8(text));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_recorder;
    QByteArray m_recording;
    QByteArray m_previous;
};
