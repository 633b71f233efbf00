// A burst of Ctrl + wheel steps on a large clock face, as a quick spin of
// the wheel sends them: --steps steps (30 by default) in --span ms (1500),
// the first half shrinking the face from its largest size, the second half
// growing it back. Steps due while the program is busy are handled as soon
// as it is free, all of them, as events queued by the X server are.
// Prints, in wall time:
//   busy        how long after the last step was due the program was free
//               again (what a quit chosen then waits for);
//   composed    how often the face composed its picture during the burst
//               and until it was free;
//   settled     how long after the last step the face had its picture at
//               the size the burst ended at;
//   longest     the longest one piece of work held the program from the
//               last step until settled: what a quit (or any click) chosen
//               at the worst moment then waits for before it is handled.
// Run it by hand on a large screen, e.g. under
// `Xvfb :9 -screen 0 7680x4320x24`: DISPLAY=:9 bin/wheel-burst-bench
// [--type NAME] [--steps 30] [--span 1500]. It works in a temporary home
// of its own and saves no setting; frames reach the display through shared
// memory or not as the program's own do for that face, unless
// QT_XCB_NO_MITSHM says otherwise.

#include "clocks/ClockFaces.h"
#include "clocks/face/ClockWindow.h"
#include "clocks/face/LayeredClockFace.h"
#include "core/ClockTypes.h"
#include "platform/SharedMemoryTransfer.h"
#include "settings/ClockTypeSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// Times each event handled straight from the event loop, the work it
// starts included; events sent from within one count as its own.
class WheelBurstApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0 || !m_clock.isValid())
            return QApplication::notify(receiver, event);
        ++m_depth;
        const qint64 start = m_clock.nsecsElapsed();
        const bool handled = QApplication::notify(receiver, event);
        m_longest = std::max(m_longest, m_clock.nsecsElapsed() - start);
        --m_depth;
        return handled;
    }
    // Starts timing afresh.
    void startTiming()
    {
        m_longest = 0;
        m_clock.start();
    }
    qint64 longestMs() const { return m_longest / 1000000; }

private:
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
    int m_depth = 0;
};

QString wheelBurstArgument(const QStringList &args, const QString &name, const QString &fallback)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home.path().toUtf8());
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QString typeName = wheelBurstArgument(args, QStringLiteral("--type"), QStringLiteral("hibrid"));
    const int steps = wheelBurstArgument(args, QStringLiteral("--steps"), QStringLiteral("30")).toInt();
    const int span = wheelBurstArgument(args, QStringLiteral("--span"), QStringLiteral("1500")).toInt();
    std::optional<ClockType> type;
    for (const ClockTypeRow &row : clockTypeTable())
        if (row.name == typeName)
            type = row.type;
    if (!type || steps < 2 || span < 0) {
        std::fprintf(stderr, "usage: wheel-burst-bench [--type hibrid] [--steps 30] [--span 1500]\n");
        return 2;
    }
    // Frames reach the display as the program's own would for this face.
    SharedMemoryTransfer::applyBeforeConnecting(ClockFaces::sharedMemoryPays(*type));
    WheelBurstApplication app(argc, argv);

    ClockTypeSettings::setClockSize(*type, 95);
    ClockWindow *window = ClockFaces::makeWindow(*type);
    if (!window)
        return 1;
    window->move(0, 0);
    window->show();
    const auto *layered = qobject_cast<const LayeredClockFace *>(window->face());
    const auto composed = [layered] { return layered ? layered->layerRenders() : -1; };

    QElapsedTimer clock;
    int sent = 0;
    int composedBefore = 0;
    qint64 lastDue = 0;
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    pace.setInterval(5);
    const auto step = [&](int i) {
        const QPointF middle = QRectF(window->rect()).center();
        QWheelEvent wheel(middle, window->mapToGlobal(middle), QPoint(), QPoint(0, i < steps / 2 ? -120 : 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &wheel);
    };
    const auto report = [&] {
        const qint64 busy = clock.elapsed() - lastDue;
        const int during = composed() - composedBefore;
        const QSize size = window->size();
        QElapsedTimer settle;
        settle.start();
        // The face has its picture at the final size once a paint has composed it.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &app, [&] {
            if (settle.elapsed() > 5000 || composed() > composedBefore + during) {
                std::printf("type %s, %d steps in %d ms, face %dx%d\n", qPrintable(typeName), steps, span,
                            size.width(), size.height());
                std::printf("busy     %lld ms after the last step\n", static_cast<long long>(busy));
                std::printf("composed %d times during the burst, %d in all\n", during,
                            composed() - composedBefore);
                std::printf("settled  %lld ms after the last step\n",
                            static_cast<long long>(clock.elapsed() - lastDue));
                std::printf("longest  %lld ms held at once after the burst\n",
                            static_cast<long long>(app.longestMs()));
                app.quit();
            }
        });
        poll.start(10);
        app.exec();
    };
    QTimer::singleShot(1000, &app, [&] {
        composedBefore = composed();
        clock.start();
        lastDue = span;
        pace.start();
    });
    QObject::connect(&pace, &QTimer::timeout, &app, [&] {
        // Every step due by now, as queued events come in one go.
        while (sent < steps && clock.elapsed() >= qint64(span) * sent / (steps - 1))
            step(sent++);
        if (sent == steps) {
            pace.stop();
            app.startTiming();
            // Runs once the events in hand, the paints among them, are done.
            QTimer::singleShot(0, &app, [&] {
                QTimer::singleShot(0, &app, [&] { app.exit(0); });
            });
        }
    });
    app.exec();
    report();
    delete window;
    return 0;
}
