#pragma once

#include "clocks/face/FrameScheduler.h"

#include <QColor>
#include <QImage>
#include <QObject>

class FantasyRevolution;
struct FantasyVariant;
class QPainter;

// The hand of a fantasy face's large ring: fixed on the ring, which turns
// about the face's centre, slowly (the minutes) or once a minute (the
// seconds). Drawn once upright and only turned when painted; the ring's
// circle itself looks the same at every angle and stays in the static layer.
class FantasyBigHand : public QObject, public FramePart
{
    Q_OBJECT
public:
    FantasyBigHand(const FantasyVariant &variant, const FantasyRevolution *revolution, QObject *parent);

    // Re-reads the colour; re-draws the upright hand when it or the size changed.
    void layout(int side, qreal dpr);
    void invalidate() { m_side = 0; }
    double angleAt(std::int64_t ns) const;
    // Device pixels a second the tip travels while the ring turns.
    double pixelsPerSecond() const;

    void paint(QPainter &p, const QRectF &area) const;

    bool isMoving() const override;
    std::int64_t nextChangeAfter(std::int64_t drawnNs) const override;
    int changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const override;

private:
    QTransform rotation(double angle) const;
    int rectsAt(double angle, QRectF *out) const;

    const FantasyVariant &m_v;
    const FantasyRevolution *m_revolution;
    QImage m_image;
    QRectF m_imageRect;
    int m_side = 0;
    qreal m_dpr = 1;
    QColor m_colour;
};
