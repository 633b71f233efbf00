#pragma once

#include "clocks/bend/BendHands.h"
#include "clocks/face/FrameScheduler.h"

#include <QColor>
#include <QObject>

class QPainter;

// One stroke of the bend face's hands as a moving part: the hour-to-minute
// curve, or the seconds curve with its ring. It asks to be drawn again when
// its farthest point has moved about a device pixel, never more often than
// 25 times a second, and names as changed only the strips of the curve
// between where it was and where it is. The hour-to-minute curve moves a
// tenth of a degree a second, so it wakes every few seconds.
class BendHandPart : public QObject, public FramePart
{
    Q_OBJECT
public:
    enum class Stroke { HoursAndMinutes, Seconds };

    // What the stroke's settings say; read afresh at every layout.
    struct Look
    {
        bool shown = false;
        QColor colour;
        double width = 0; // the width setting, percent
        bool operator==(const Look &) const = default;
    };

    BendHandPart(Stroke stroke, QObject *parent);

    Stroke stroke() const { return m_stroke; }
    static Look liveLook(Stroke stroke);
    const Look &look() const { return m_look; }
    // The settings as they are now differ from those laid out.
    bool lookChanged() const { return liveLook(m_stroke) != m_look; }

    // Takes the face's side and pixel ratio and the settings of the moment.
    void layout(int side, qreal dpr);
    int side() const { return m_side; }
    double lineWidth() const;

    // Paints the stroke as it is at `ns`.
    void paint(QPainter &p, std::int64_t ns) const;

    bool isMoving() const override { return m_look.shown && m_side > 0; }
    std::int64_t nextChangeAfter(std::int64_t drawnNs) const override;
    int changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const override;

    // The display rate of the hands.
    static constexpr std::int64_t frameInterval = 40'000'000;

private:
    BendHands::Curve curveAt(const BendHands::Angles &a) const;
    int rectsAt(std::int64_t ns, QRectF *out) const;

    Stroke m_stroke;
    Look m_look;
    int m_side = 0;
    qreal m_dpr = 1;
};
