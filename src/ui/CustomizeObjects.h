#pragma once

#include "ui/ProgressIndicator.h"

#include <QPointer>

// Objects the customise screens share program-wide: the clock-sketch page puts
// its activity indicator here each time it is shown, and the sketch arrows use
// it while the neighbouring sketch loads.
class CustomizeObjects
{
public:
    static CustomizeObjects &shared();

    QPointer<ProgressIndicator> backOrNextSketchLoader;
};
