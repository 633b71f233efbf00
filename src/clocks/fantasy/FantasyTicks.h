#pragma once

#include "clocks/face/StaticPart.h"

struct FantasyVariant;

// The ring of marks round a fantasy face: 12, 60 or a dense ring of short
// lines or dots, evenly spaced on a circle inset from the edge. It does not
// move; with the "animate" setting its marks show in the animation colour
// only where the ticks colour lets them through.
class FantasyTicks : public StaticPart
{
    Q_OBJECT
public:
    FantasyTicks(const FantasyVariant &variant, QObject *parent);
    void draw(QPainter &p, const QSizeF &size) override;

    // How many marks the settings put on the ring.
    static int markCount(int style, int count);

private:
    const FantasyVariant &m_v;
};
