#pragma once

#include "core/ClockIdentifiers.h"

#include <QLatin1String>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The six clock types, in the type-index order every stored number uses
// ("kTPCurrentClockWindow" names the window, `currentClockType` holds the
// index). Everything that comes once per clock type reads this one table;
// the settings layer adds each type's live settings (ClockTypeSettings) and
// the clocks layer each type's face (ClockFaces), both by the same index.
enum class ClockType : int { Analog, Digital, FantasySeconds, FantasyMinutes, Hybrid, Bend };

inline constexpr int clockTypeCount = 6;

struct ClockTypeRow
{
    ClockType type;
    QLatin1String name;             // as developer tools take it: "analog", "fantasy-seconds"…
    QLatin1String windowIdentifier; // the clock window's scene and stored name
    QLatin1String defaultsKey;      // the settings dictionary in the user defaults
    PanelsDetails panelSet;
    QLatin1String panelSetIdentifier;
    QLatin1String sketchIdentifier;
    PreferencesMenuItem themesMenuItem;
    // Posted after the type's settings are loaded: the background, and with it
    // the window size, is drawn anew.
    QLatin1String redrawBackground;
};

// Every row, in index order.
const std::array<ClockTypeRow, clockTypeCount> &clockTypeTable();
const ClockTypeRow &clockTypeRow(ClockType type);
inline int clockTypeIndex(ClockType type)
{
    return static_cast<int>(type);
}

// Untrusted numbers and texts convert only on an exact match.
std::optional<ClockType> clockTypeFromIndex(std::int64_t index);
std::optional<ClockType> clockTypeForWindowIdentifier(const QString &identifier);
std::optional<ClockType> clockTypeForSketchIdentifier(const QString &identifier);
std::optional<ClockType> clockTypeForPanelSet(const QString &identifier);
std::optional<ClockType> clockTypeForName(const QString &name);
