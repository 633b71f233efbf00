#pragma once

#include <QColor>

class QPainter;

// Vector artwork of the small controls, drawn in fixed design coordinates into
// the painter's current transform: the caller clips, translates and scales the
// design canvas onto its target. Canvases: arrows 32 x 70, fade line 115 x 5,
// round check boxes 100 x 100. The painter's transform and clip are left as
// they were.
class ElementsKit
{
public:
    ElementsKit() = delete;

    static void drawLeftArrow(QPainter &p, const QColor &color);
    static void drawRightArrow(QPainter &p, const QColor &color);
    static void drawFadeLine(QPainter &p, const QColor &color);
    static void drawRoundEmptyCheckBox(QPainter &p, const QColor &color);
    static void drawRoundFilledCheckBox(QPainter &p, const QColor &checkColor, const QColor &borderColor);
    static void drawUpAndDownArrows(QPainter &p, const QColor &color);

    // The arrow gradient's middle stop: the colour blended half-way into
    // transparent black, which halves its brightness and its alpha.
    static QColor halfBlend(const QColor &color);
};
