/*
 * Maps a clock type to its face's live settings, so callers can refresh a face or change its size
 * without naming its class. All four methods go through the function table by way of live().
 */
#include "settings/ClockTypeSettings.h"

#include "platform/NotificationCenter.h"
#include "settings/AnalogClockPreferences.h"
#include "settings/BendClockPreferences.h"
#include "settings/DigitalClockPreferences.h"
#include "settings/FantasyPreferences.h"
#include "settings/HybridClockPreferences.h"

#include <array>

namespace {

// In the clock-type table's order.
constexpr std::array<LiveSettings &(*)(), clockTypeCount> kLive{
    &AnalogClockPreferences::live,        &DigitalClockPreferences::live,  &FantasySecondsPreferences::live,
    &FantasyMinutesPreferences::live,     &HybridClockPreferences::live,   &BendClockPreferences::live,
};

} // namespace

LiveSettings &ClockTypeSettings::live(ClockType type)
{
    // The table holds functions, so a face's settings are built on the first call. operator[]
    // checks no bounds: the index must be below clockTypeCount.
    return kLive[std::size_t(clockTypeIndex(type))]();
}

void ClockTypeSettings::refresh(ClockType type)
{
    LiveSettings &settings = live(type);
    settings.loadFromDefaults();
    NotificationCenter::defaultCenter().post(QString(clockTypeRow(type).redrawBackground));
    // Saving comes after the redraw post and is skipped while isLoaded() is false.
    if (settings.isLoaded())
        settings.saveToDefaults();
}

double ClockTypeSettings::clockSize(ClockType type)
{
    const LiveSettings &settings = live(type);
    return settings.number(settings.descriptor().clockSizeSetting);
}

void ClockTypeSettings::setClockSize(ClockType type, double size)
{
    LiveSettings &settings = live(type);
    settings.setNumber(settings.descriptor().clockSizeSetting, size);
}
