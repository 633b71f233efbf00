// A bare Qt widget: a frameless translucent window that repaints a small
// moving line 25 times a second from a QTimer, and nothing else. What it
// costs a frame, program and X server, is the floor a face is held to.
// Its paints are logged as the faces' are (TEMPELO_FRAME_LOG). Given a
// longer interval it paints at a face's slower pace, so a face that shows a
// frame a second is held to what any program pays for a frame a second.
// Usage: face-floor-bench [side in pixels] [milliseconds a frame]; SIGTERM
// ends it.
#include "clocks/face/FrameLog.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <csignal>

namespace {

// The benchmark ends the floor with SIGTERM; the next tick quits, so the
// frames are written and no wake-up is added to watch for it.
volatile std::sig_atomic_t floorTerminated = 0;

class FloorWidget : public QWidget
{
public:
    explicit FloorWidget(int intervalMs)
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setAttribute(Qt::WA_TranslucentBackground);
        // The whole window each frame, as a widget does that nobody tuned.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (floorTerminated) {
                QCoreApplication::quit();
                return;
            }
            m_step = (m_step + 1) % 360;
            update();
        });
        m_timer.start(intervalMs);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        const QPoint at(20 + m_step, height() / 2);
        painter.drawLine(at, at + QPoint(0, 20));
    }

private:
    QTimer m_timer;
    int m_step = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::signal(SIGTERM, [](int) { floorTerminated = 1; });
    const int side = argc > 1 ? QByteArray(argv[1]).toInt() : 500;
    const int intervalMs = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 40;
    FloorWidget floor(intervalMs);
    floor.setGeometry(0, 0, side, side);
    FrameLog::installIfAsked(&floor);
    floor.show();
    return app.exec();
}
