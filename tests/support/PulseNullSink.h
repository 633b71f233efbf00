#pragma once

// A PulseAudio server of the test's own with one null sink as the default
// output, reached through PULSE_SERVER for the life of the object. Nothing is
// heard; pactl reads what the program did to it.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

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
        m_server.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--disallow-exit"), QStringLiteral("--log-target=stderr"),
                        QStringLiteral("--log-level=error"),
                        QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket,
                        QStringLiteral("--load=module-null-sink sink_name=alarmtest")});
        m_server.waitForStarted(5000);
        m_previous = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", QByteArray("unix:") + socket.toUtf8());
        for (int i = 0; i < 100 && !ready(); ++i)
            QThread::msleep(50);
    }
    ~PulseNullSink()
    {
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
    int sinkInputCount() { return int(pactl({"list", "short", "sink-inputs"}).count('\n')); }
    // Percent of the first playing stream; -1 without one.
    int sinkInputVolume()
    {
        const QByteArray all = pactl({"list", "sink-inputs"});
        return all.isEmpty() ? -1 : firstPercent(all);
    }

private:
    static int firstPercent(const QByteArray &text)
    {
        const auto m = QRegularExpression(QStringLiteral("(\\d+)%")).match(QString::fromUtf8(text));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    QByteArray m_previous;
};
