#pragma once

#include "preferences/sketch/SketchNavigator.h"

struct FantasySettingsVariant;

// The clickable sketch of a fantasy face on its settings page: the nine parts
// of FantasyItems drawn by FantasySketchKit in the order background, border,
// date, ticks, week days, hours, minutes, seconds, bell, hit in the face's
// own order. A click on another part posts the face's selection name with
// the part number; the border is selected at first.
class FantasySketchController : public SketchNavigator
{
    Q_OBJECT
public:
    explicit FantasySketchController(const FantasySettingsVariant &variant, QWidget *parent = nullptr);

    static SketchDescriptor fantasyDescriptor(const FantasySettingsVariant &variant);
};
