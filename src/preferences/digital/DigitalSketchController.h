#pragma once

#include "preferences/sketch/SketchNavigator.h"

// The clickable sketch of the digital clock on the digital settings page:
// the five parts of DigitalItems drawn by DigitalSketchKit, in the order
// background, border, date, time, bell. The bell's square is tested first,
// though it lies on the background. A click on another part posts
// "notificationDigitalSketchChangeSelection631654" with the part number;
// the border is selected at first. The widget shows the band of the canvas
// the artwork lies in, scaled to fit.
class DigitalSketchController : public SketchNavigator
{
    Q_OBJECT
public:
    explicit DigitalSketchController(QWidget *parent = nullptr);

    static SketchDescriptor digitalDescriptor();
};
