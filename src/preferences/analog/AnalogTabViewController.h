#pragma once

#include "preferences/clocksettings/PartTabView.h"

// The analog part tab view in the customise page's panel area: one settings
// page per part of the analog sketch, keyed "analogBorder", "analogTicks",
// "analogDate", "analogNumbers", "analogHands", "analogBackground" and
// "analogAlarms"; it starts on "analogBorder". From its creation to its end
// it follows the sketch's part number (also while hidden). A hand selects
// "analogHands" and then names the hand, so the hands page switches to it
// even when it was already in front.
class AnalogTabViewController : public PartTabView
{
    Q_OBJECT
public:
    // The tab identifiers in page order.
    static QStringList tabIdentifiers();
    // The tab a sketch part number selects; empty outside 0-8.
    static QString tabForPart(int part);
    // "hours", "minutes" or "seconds" for the parts 4-6, else empty.
    static QString handForPart(int part);

    static PartTabView::Descriptor analogTabs();

    explicit AnalogTabViewController(QWidget *parent = nullptr);
};
