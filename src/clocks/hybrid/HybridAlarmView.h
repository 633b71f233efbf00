#pragma once

#include "clocks/face/StaticPart.h"

#include <QString>

// The hybrid face's next-alarm line: a small bell and under it "Next alarm: "
// with the alarm scheduler's words for the next alarm, in the alarm colour
// and font. Unlike the other faces' bells it always shows; the text says
// when nothing is pending. It changes only when the scheduler or the alarm
// settings say so.
class HybridAlarmView : public StaticPart
{
    Q_OBJECT
public:
    explicit HybridAlarmView(QObject *parent);
    void draw(QPainter &p, const QSizeF &size) override;

    static QString shownText();
};
