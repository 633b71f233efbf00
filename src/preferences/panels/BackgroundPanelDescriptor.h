#pragma once

#include "core/ClockTypes.h"

#include <QString>

#include <array>
#include <functional>

class LiveSettings;

// What a clock type's background, fill-type and border pages need to know of
// that type: which of its live settings each control writes, and the names
// and spellings of the two notifications the background page posts. Writing
// a setting goes through the type's live settings, whose change posts the
// background redraw and saves while loaded, so the pages never post it
// themselves.
struct BackgroundPanelDescriptor
{
    std::function<LiveSettings &()> settings;

    int enabled = -1;        // flag
    int opacity = -1;        // number 0-1; the slider shows percent
    int type = -1;           // code: 0 colour, 1 gradient, 2 image
    int color = -1;          // solid fill
    int gradientStyle = -1;  // code: 0 linear, 1 circular
    int gradientColor1 = -1;
    int gradientColor2 = -1;
    int borderColor = -1;
    int borderRadius = -1;   // percent of half the side; 100 is a circle
    int borderWidth = -1;    // points

    // Posted with the fill type on every fill-type evaluation, in the
    // poster's own spelling of colour, gradient and image (in code order).
    QString fillTypeNotification;
    std::array<QString, 3> fillTypeObjects;
    // Posted with the check box state as an Int (1 on, 0 off) on every
    // enable evaluation; the fill pages follow it.
    QString enabledNotification;

    // The type's live settings with the background and border settings
    // found by the names every type gives them ("backgroundIsEnabled"…,
    // the width as "border" or "borderWidth"); one the type lacks stays -1.
    // The notifications are left to the caller: each type spells its own.
    static BackgroundPanelDescriptor withSettingsOf(ClockType type);
};
