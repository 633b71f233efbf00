#pragma once

#include "preferences/sketch/SketchNavigator.h"

// The clickable sketch of the bend clock on the bend settings page: the
// seven parts of BendItems drawn by BendSketchKit on its 370 x 370 canvas.
// Hits are tried in the order bell, border, seconds, hours and minutes,
// ticks, date, background, so the bell wins on the background and the hands
// win where they cross the dial. A click on another part posts
// "notificationBendSketchChangeSelection08743658793" with the part number;
// the border is selected at first.
class BendSketchController : public SketchNavigator
{
    Q_OBJECT
public:
    explicit BendSketchController(QWidget *parent = nullptr);
    static SketchDescriptor bendDescriptor();
};
