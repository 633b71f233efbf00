// A bare Qt widget: a frameless translucent window that repaints a small
// moving line 25 times a second from a QTimer, and nothing else. What it
// costs a frame, program and X server, is the floor a face is held to.
// With TEMPELO_FRAME_LOG set it writes the monotonic time of every paint
// there as it quits, one a line, as the program does.
// Usage: face-floor-bench [side in pixels]; SIGTERM ends it.
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <vector>

namespace {

// The benchmark ends the floor with SIGTERM; the next tick quits, so the
// frames are written and no wake-up is added to watch for it.
volatile std::sig_atomic_t floorTerminated = 0;

class FloorWidget : public QWidget
{
public:
    FloorWidget()
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setAttribute(Qt::WA_TranslucentBackground);
        m_times.reserve(1 << 20);
        // The whole window each frame, as a widget does that nobody tuned.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (floorTerminated) {
                QCoreApplication::quit();
                return;
            }
            m_step = (m_step + 1) % 360;
            update();
        });
        m_timer.start(40);
    }

    void writeFrames(const QString &path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return;
        QByteArray text;
        for (std::int64_t t : m_times)
            text += QByteArray::number(qlonglong(t)) + '\n';
        file.write(text);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_times.size() < m_times.capacity())
            m_times.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::steady_clock::now().time_since_epoch())
                                  .count());
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        const QPoint at = lineAt();
        painter.drawLine(at, at + QPoint(0, 20));
    }

private:
    QPoint lineAt() const { return {20 + m_step, height() / 2}; }

    QTimer m_timer;
    int m_step = 0;
    std::vector<std::int64_t> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::signal(SIGTERM, [](int) { floorTerminated = 1; });
    FloorWidget floor;
    const int side = argc > 1 ? QByteArray(argv[1]).toInt() : 500;
    floor.setGeometry(0, 0, side, side);
    floor.show();
    const int rc = app.exec();
    const QString path = qEnvironmentVariable("TEMPELO_FRAME_LOG");
    if (!path.isEmpty())
        floor.writeFrames(path);
    return rc;
}
