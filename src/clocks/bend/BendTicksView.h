#pragma once

#include "clocks/face/StaticPart.h"

// The bend face's dial as the settings want it: the 48 marks as ticks or
// dots, the minute numbers, either, both or neither. It is drawn once per
// size and again only on its notification.
class BendTicksView : public StaticPart
{
    Q_OBJECT
public:
    explicit BendTicksView(QObject *parent);
    void draw(QPainter &p, const QSizeF &size) override;
};
