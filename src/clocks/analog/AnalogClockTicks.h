#pragma once

#include "clocks/face/StaticPart.h"
#include "clocks/analog/AnalogTime.h"
#include "clocks/face/FrameScheduler.h"

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QTimer>

#include <array>

class FaceTime;

// The ring of marks along the face's outline and, when enabled, its progress
// over the minute, hour or twelve hours in the second colour.
class AnalogClockTicks : public StaticPart, public FramePart
{
    Q_OBJECT
public:
    AnalogClockTicks(FaceTime *time, QObject *parent);

    // The marks as drawn with no progress; nothing while progress runs.
    void draw(QPainter &p, const QSizeF &size) override;
    bool hasProgress() const { return m_cycle.mode != AnalogTime::RingMode::None && m_running; }
    // Progress: the marks still to come in the tick colour, the elapsed arc in
    // the animation colour, at `drawnNs`.
    void paintProgress(QPainter &p);
    void layout(int side, qreal dpr);

    // Rebuild from the settings and start the cycle of the current mode.
    void setupProperties(std::int64_t nowNs);
    void stop();
    void finishCycle();
    const AnalogTime::RingCycle &cycle() const { return m_cycle; }

    // The outline the marks run on: from the top centre counter-clockwise
    // on screen and back to the top centre (widget coordinates).
    static QPainterPath ticksRingPath(const QRectF &rect, double borderRadius);

    bool isMoving() const override { return hasProgress(); }
    std::int64_t nextChangeAfter(std::int64_t drawnNs) const override;
    int changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const override;

signals:
    void jumped();
    void cycleEnded(bool finished);

private:
    static constexpr int kSamples = 360;
    void strokeRing(QPainter &p, double side, const QColor &colour, double width) const;
    QPointF pointAt(double fraction) const;
    void startCycle(std::int64_t nowNs);

    FaceTime *m_time;
    AnalogTime::RingCycle m_cycle;
    bool m_running = false;
    QTimer m_endTimer;
    bool m_layoutValid = false;
    int m_side = 0;
    qreal m_dpr = 1;
    double m_length = 0;
    std::array<QPointF, kSamples + 1> m_samples{};
    QImage m_remainingImage, m_elapsedImage;
    QPolygonF m_clipPolygon;
    QPainterPath m_clipPath;
};
