#pragma once

#include "clocks/analog/AnalogHandStyles.h"
#include "clocks/analog/AnalogTime.h"
#include "clocks/face/FrameScheduler.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <QTransform>

class FaceTime;
class QPainter;

// One hand of the face. It turns by cycles: from the present angle to the end
// of its turn (the next 12 o'clock, the next full hour, the end of the minute
// or of the second); a timer at the cycle's end starts the next one. Its
// outline is drawn once, upright, and only turned when painted.
class AnalogHandPart : public QObject, public FramePart
{
    Q_OBJECT
public:
    AnalogHandPart(AnalogHand hand, FaceTime *time, QObject *parent);

    AnalogHand hand() const { return m_hand; }
    bool isShownSetting() const;

    // Re-reads style and colour; re-draws the outline when they or the size changed.
    void layout(int side, qreal dpr);
    // Settings changed, clock set, wake: lay out, then turn from the present
    // time when shown, or stop when hidden.
    void setupProperties(std::int64_t nowNs);
    void stop();
    // The end of the cycle; its timer calls it.
    void finishCycle();

    bool isRunning() const { return m_running; }
    const AnalogTime::HandCycle &cycle() const { return m_cycle; }
    double angleAt(std::int64_t ns) const { return m_cycle.angleAt(ns); }
    // Where the hand points at `ns` when painted (degrees, negative clockwise).
    QPointF tipAt(std::int64_t ns) const;

    // Paints the hand where it shows at `drawnNs`, if it reaches into `area`.
    void paint(QPainter &p, const QRectF &area) const;

    bool isMoving() const override { return m_running && m_drawn; }
    std::int64_t nextChangeAfter(std::int64_t drawnNs) const override;
    int changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const override;

    // How far the tip may move between frames, in device pixels.
    void setPixelStep(double px) { m_pixelStep = px; }
    void setFrameInterval(std::int64_t ns) { m_frameInterval = ns; }

signals:
    void jumped();
    void cycleEnded(bool finished);

private:
    void start(std::int64_t nowNs);
    QTransform rotation(double angle) const;
    int rectsAt(double angle, QRectF *out) const;

    AnalogHand m_hand;
    FaceTime *m_time;
    AnalogTime::HandCycle m_cycle;
    bool m_running = false;
    QTimer m_endTimer;

    // The outline as drawn upright, and what it was drawn for.
    QImage m_image;
    QRectF m_imageRect;
    QPointF m_tip;
    int m_side = 0;
    qreal m_dpr = 1;
    int m_style = -1;
    QColor m_colour;
    bool m_drawn = false;
    double m_radiusPx = 0;
    double m_pixelStep = 1;
    std::int64_t m_frameInterval = 1'000'000'000 / 60;
};
