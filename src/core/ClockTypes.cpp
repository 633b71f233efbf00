/*
 * Holds one constant row per clock type and answers lookups in both directions: from a type to its
 * row by position, and from a stored number or text back to a type. The text lookups walk the rows
 * in index order and give the type of the first exact match, or nullopt when no row has that text.
 * The table is built on first use and handed out by reference, so callers share one copy.
 */
#include "core/ClockTypes.h"

#include "core/ClockNotifications.h"

namespace {

// The result only points at the text and does not own it, so pass string literals, which last as
// long as the program.
constexpr QLatin1String L(const char *text)
{
    return QLatin1String(text);
}

} // namespace

const std::array<ClockTypeRow, clockTypeCount> &clockTypeTable()
{
    using M = PreferencesMenuItem;
    // A row's position must equal its enum value, because clockTypeRow indexes by position and
    // does not look at the row's type; a row out of order would hand out another type's
    // identifiers.
    static const std::array<ClockTypeRow, clockTypeCount> table{{
        {ClockType::Analog, L("analog"), L("analogWindow"), L("TPAnalogPreferences"), PanelsDetails::Analog,
         L("analogPanels"), L("analogSketch"), M::analogThemesSubmenuItem, notificationRedrawBackground03782},
        {ClockType::Digital, L("digital"), L("digitalWindow"), L("TPDigitalPreferences"), PanelsDetails::Digital,
         L("digitalPanels"), L("digitalSketch"), M::digitalThemeSubmenuItem, notificationRedrawBackgroundDigital},
        {ClockType::FantasySeconds, L("fantasy-seconds"), L("fantasySWindow"), L("TPFantasySPreferences"),
         PanelsDetails::FantasySeconds, L("fantasySecondsPanels"), L("fantasySecondsSketch"),
         M::fantasySThemeSubmenuItem, notificationRedrawFantasySecondsBackground6544},
        {ClockType::FantasyMinutes, L("fantasy-minutes"), L("fantasyMWindow"), L("TPFantasyMPreferences"),
         PanelsDetails::FantasyMinutes, L("fantasyMinutesPanels"), L("fantasyMinutesSketch"),
         M::fantasyMThemeSubmenuItem, notificationRedrawFantasyMinutesBackground65},
        {ClockType::Hybrid, L("hibrid"), L("hibridWindow"), L("TPHibridPreferencesValues"), PanelsDetails::Hybrid,
         L("hibridPanels"), L("hibridSketch"), M::hybridThemesSubmenuItem, notificationRedrawHybridBackground948},
        {ClockType::Bend, L("bend"), L("bendWindow"), L("TPBendPreferencesValues"), PanelsDetails::Bend, L("bendPanels"),
         L("bendSketch"), M::bendThemesSubmenuItem, notificationRedrawBendBackground948},
    }};
    return table;
}

const ClockTypeRow &clockTypeRow(ClockType type)
{
    // There is no range check here, so a number from storage has to pass through
    // clockTypeFromIndex first.
    return clockTypeTable()[std::size_t(clockTypeIndex(type))];
}

std::optional<ClockType> clockTypeFromIndex(std::int64_t index)
{
    // Compared in 64 bits before the cast, so a huge number cannot be cut down to a valid index;
    // -1 and 6 both give nullopt.
    if (index < 0 || index >= clockTypeCount)
        return std::nullopt;
    return static_cast<ClockType>(index);
}

std::optional<ClockType> clockTypeForWindowIdentifier(const QString &identifier)
{
    for (const ClockTypeRow &row : clockTypeTable())
        if (identifier == row.windowIdentifier)
            return row.type;
    return std::nullopt;
}

std::optional<ClockType> clockTypeForSketchIdentifier(const QString &identifier)
{
    for (const ClockTypeRow &row : clockTypeTable())
        if (identifier == row.sketchIdentifier)
            return row.type;
    return std::nullopt;
}

std::optional<ClockType> clockTypeForPanelSet(const QString &identifier)
{
    for (const ClockTypeRow &row : clockTypeTable())
        if (identifier == row.panelSetIdentifier)
            return row.type;
    return std::nullopt;
}

std::optional<ClockType> clockTypeForName(const QString &name)
{
    for (const ClockTypeRow &row : clockTypeTable())
        if (name == row.name)
            return row.type;
    return std::nullopt;
}
