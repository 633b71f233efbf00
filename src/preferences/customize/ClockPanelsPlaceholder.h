#pragma once

#include "core/ClockTypes.h"
#include "preferences/panels/PanelPlaceholder.h"

// The panel set of a clock type whose settings have not been built yet: a
// quiet panel with one line naming the type's panels.
class ClockPanelsPlaceholder : public PanelPlaceholder
{
    Q_OBJECT
public:
    explicit ClockPanelsPlaceholder(ClockType type, QWidget *parent = nullptr);

    ClockType type() const { return m_type; }

private:
    ClockType m_type;
};
