#pragma once

#include "preferences/sketch/SketchNavigator.h"

// The clickable sketch of the analog clock on the analog settings page: the
// nine parts of AnalogItems drawn by AnalogSketchKit; a click on another part
// posts "notificationAnalogSketchChangeSelection11225" with the part number.
// Starts with the border selected. Its design canvas is the 380 x 380 sketch
// view (y up); the widget scales it to fit. The root page calls
// setSketchEnabled(true) and update() each time it appears.
class AnalogSketchKitController : public SketchNavigator
{
    Q_OBJECT
public:
    explicit AnalogSketchKitController(QWidget *parent = nullptr);

    static SketchDescriptor analogDescriptor();
};
