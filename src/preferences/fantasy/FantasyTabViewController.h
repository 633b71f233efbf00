#pragma once

#include "preferences/clocksettings/PartTabView.h"

struct FantasySettingsVariant;

// A fantasy face's part tab view in the customise page's panel area: one
// page per part of the face's sketch, keyed by the face's tab identifiers
// ("fantasyMinutesBorder"…) in the order of the sketch's part numbers; it
// starts on the border. Every page refreshes on each appearance and, while
// shown, after every settings load.
class FantasyTabViewController : public PartTabView
{
    Q_OBJECT
public:
    static PartTabView::Descriptor fantasyTabs(const FantasySettingsVariant &variant);

    explicit FantasyTabViewController(const FantasySettingsVariant &variant, QWidget *parent = nullptr);
};
