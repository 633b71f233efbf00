#pragma once

#include "preferences/clocksettings/PartTabView.h"

// The digital part tab view in the customise page's panel area: one settings
// page per part of the digital sketch, keyed "digitalBorder", "digitalDate",
// "digitalTime", "digitalBackground" and "digitalAlarms" in the order of the
// sketch's part numbers; it starts on "digitalBorder". From its creation to
// its end it follows the sketch's part number (also while hidden).
class DigitalTabViewController : public PartTabView
{
    Q_OBJECT
public:
    static PartTabView::Descriptor digitalTabs();

    explicit DigitalTabViewController(QWidget *parent = nullptr);
};
