/*
 * Turns enum cases into their identifier texts. Panel parts and menu items index constant tables
 * by their number, while panel sets and sketches are looked up in the clock-type table. The
 * reverse lookup in the header tries each case through these rawValue functions, so a text changed
 * here also changes which stored or posted texts are recognised.
 */
#include "core/ClockIdentifiers.h"

#include "core/ClockTypes.h"

#include <array>

namespace {

template <typename E, std::size_t N> QString textAt(const std::array<const char *, N> &table, E e)
{
    // Ties the table's size to the declared number of cases. It cannot notice two swapped entries,
    // so each table must follow its enum's order by hand.
    static_assert(N == std::size_t(enumCount<E>));
    // A negative number turns into a huge unsigned one, so the single upper check also catches it
    // and gives an empty string.
    const auto i = std::size_t(static_cast<int>(e));
    return i < N ? QString::fromLatin1(table[i]) : QString();
}

constexpr std::array<const char *, 10> kAnalogPanels = {
    "analogBorder",  "analogTicks",   "analogDate",       "analogNumbers", "analogHours",
    "analogMinutes", "analogSeconds", "analogBackground", "analogHands",   "analogAlarms"};
constexpr std::array<const char *, 5> kDigitalPanels = {"digitalBorder", "digitalDate", "digitalTime",
                                                        "digitalBackground", "digitalAlarms"};
// The texts say "hibrid" where the enumerators say "hybrid". Matching is exact, so "hibridTime"
// converts to case 2 and "hybridTime" to none.
constexpr std::array<const char *, 5> kHybridPanels = {"hibridBorder", "hibridAlarm", "hibridTime", "hibridDate",
                                                       "hibridBackground"};
constexpr std::array<const char *, 7> kBendPanels = {"bendBorder",  "bendTicks",      "bendDate",  "bendHoursAndMinutes",
                                                     "bendSeconds", "bendBackground", "bendAlarms"};
// The order follows FantasyMinutesPanel, with ticks before date; FantasyItems has date before
// ticks, so its numbers do not fit this table.
constexpr std::array<const char *, 9> kFantasyMinutesPanels = {
    "fantasyMinutesBorder",  "fantasyMinutesTicks",   "fantasyMinutesDate",
    "fantasyMinutesWeekDays", "fantasyMinutesHours",  "fantasyMinutesMinutes",
    "fantasyMinutesSeconds", "fantasyMinutesBackground", "fantasyMinutesAlarms"};
constexpr std::array<const char *, 9> kFantasySecondsPanels = {
    "fantasySecondsBorder",  "fantasySecondsTicks",   "fantasySecondsDate",
    "fantasySecondsWeekDays", "fantasySecondsHours",  "fantasySecondsMinutes",
    "fantasySecondsSeconds", "fantasySecondsBackground", "fantasySecondsAlarms"};
// Spelled apart from the enumerators in one entry, "hibridThemesSubmenuItem"; tabs looked up by
// identifier need this text.
constexpr std::array<const char *, 11> kPreferencesMenu = {
    "customizeMenuItem",       "alarmsMenuItem",          "worldClockMenuItem",       "breakTimeMenuItem",
    "settingsMenuItem",        "analogThemesSubmenuItem", "digitalThemeSubmenuItem",  "fantasySThemeSubmenuItem",
    "fantasyMThemeSubmenuItem", "hibridThemesSubmenuItem", "bendThemesSubmenuItem"};

} // namespace

// Panel sets and sketches come one per clock type, from the clock-type table.
QString rawValue(PanelsDetails p)
{
    // The enum's number serves directly as the clock-type index, so PanelsDetails must keep the
    // same order as the clock types. A number without a type gives an empty string.
    const auto type = clockTypeFromIndex(rawNumber(p));
    return type ? QString(clockTypeRow(*type).panelSetIdentifier) : QString();
}

QString sketchIdentifier(PanelsDetails p)
{
    const auto type = clockTypeFromIndex(rawNumber(p));
    return type ? QString(clockTypeRow(*type).sketchIdentifier) : QString();
}

QString rawValue(AnalogPanel p)
{
    return textAt(kAnalogPanels, p);
}

QString rawValue(DigitalPanel p)
{
    return textAt(kDigitalPanels, p);
}

QString rawValue(HybridPanel p)
{
    return textAt(kHybridPanels, p);
}

QString rawValue(BendPanel p)
{
    return textAt(kBendPanels, p);
}

QString rawValue(FantasyMinutesPanel p)
{
    return textAt(kFantasyMinutesPanels, p);
}

QString rawValue(FantasySecondsPanel p)
{
    return textAt(kFantasySecondsPanels, p);
}

QString identifier(PreferencesMenuItem item)
{
    return textAt(kPreferencesMenu, item);
}
