#pragma once

#include "preferences/sketch/SketchNavigator.h"

// The clickable sketch of the hybrid clock on the hybrid settings page: the
// five parts of HybridItems drawn by HybridSketchKit, tested in the order
// border, alarm, time, date, background, so the bell and the text line win
// over the disc they lie on and the capsule over the disc round it. A click
// on another part posts "notificationHibridSketchChangeSelection934875983"
// with the part number; the border is selected at first.
class HybridSketchController : public SketchNavigator
{
    Q_OBJECT
public:
    explicit HybridSketchController(QWidget *parent = nullptr);

    static SketchDescriptor hybridDescriptor();
};
