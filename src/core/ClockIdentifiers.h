#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Identifiers of the clock types' panel sets and sketches, of the parts a
// settings sketch posts, of the settings tabs and of the preferences menu.
// Numbers read back from storage or posted by views are untrusted: only
// 0..N-1 convert. Texts convert only on an exact, case-sensitive match.

enum class PanelsDetails { Analog, Digital, FantasySeconds, FantasyMinutes, Hybrid, Bend };

enum class AnalogItems { border, ticks, date, numbers, hours, minutes, seconds, background, alarms };
enum class DigitalItems { border, date, time, background, alarms };
enum class HybridItems { border, alarm, time, date, background };
enum class BendItems { border, ticks, date, hoursAndMinutes, seconds, background, alarms };
enum class FantasyItems { border, date, ticks, weekDays, hours, minutes, seconds, background, alarms };

enum class AnalogPanel {
    analogBorder,
    analogTicks,
    analogDate,
    analogNumbers,
    analogHours,
    analogMinutes,
    analogSeconds,
    analogBackground,
    analogHands,
    analogAlarms
};
enum class DigitalPanel { digitalBorder, digitalDate, digitalTime, digitalBackground, digitalAlarms };
enum class HybridPanel { hybridBorder, hybridAlarm, hybridTime, hybridDate, hybridBackground };
enum class BendPanel { bendBorder, bendTicks, bendDate, bendHoursAndMinutes, bendSeconds, bendBackground, bendAlarms };
enum class FantasyMinutesPanel {
    fantasyMinutesBorder,
    fantasyMinutesTicks,
    fantasyMinutesDate,
    fantasyMinutesWeekDays,
    fantasyMinutesHours,
    fantasyMinutesMinutes,
    fantasyMinutesSeconds,
    fantasyMinutesBackground,
    fantasyMinutesAlarms
};
enum class FantasySecondsPanel {
    fantasySecondsBorder,
    fantasySecondsTicks,
    fantasySecondsDate,
    fantasySecondsWeekDays,
    fantasySecondsHours,
    fantasySecondsMinutes,
    fantasySecondsSeconds,
    fantasySecondsBackground,
    fantasySecondsAlarms
};

enum class PreferencesMenuItem {
    customizeMenuItem,
    alarmsMenuItem,
    worldClockMenuItem,
    breakTimeMenuItem,
    settingsMenuItem,
    analogThemesSubmenuItem,
    digitalThemeSubmenuItem,
    fantasySThemeSubmenuItem,
    fantasyMThemeSubmenuItem,
    hybridThemesSubmenuItem,
    bendThemesSubmenuItem
};

// The twenty analog hand styles have numbers, not names.
enum class AnalogHandStyle : int { first = 0, last = 19 };

template <typename E> inline constexpr int enumCount = 0;
template <> inline constexpr int enumCount<PanelsDetails> = 6;
template <> inline constexpr int enumCount<AnalogItems> = 9;
template <> inline constexpr int enumCount<DigitalItems> = 5;
template <> inline constexpr int enumCount<HybridItems> = 5;
template <> inline constexpr int enumCount<BendItems> = 7;
template <> inline constexpr int enumCount<FantasyItems> = 9;
template <> inline constexpr int enumCount<AnalogPanel> = 10;
template <> inline constexpr int enumCount<DigitalPanel> = 5;
template <> inline constexpr int enumCount<HybridPanel> = 5;
template <> inline constexpr int enumCount<BendPanel> = 7;
template <> inline constexpr int enumCount<FantasyMinutesPanel> = 9;
template <> inline constexpr int enumCount<FantasySecondsPanel> = 9;
template <> inline constexpr int enumCount<PreferencesMenuItem> = 11;
template <> inline constexpr int enumCount<AnalogHandStyle> = 20;

// The case numbered n, or none outside 0..N-1.
template <typename E> std::optional<E> enumFromNumber(std::int64_t n)
{
    static_assert(enumCount<E> > 0);
    if (n < 0 || n >= enumCount<E>)
        return std::nullopt;
    return static_cast<E>(n);
}

template <typename E> constexpr int rawNumber(E e)
{
    return static_cast<int>(e);
}

QString rawValue(PanelsDetails p);
QString sketchIdentifier(PanelsDetails p);
QString rawValue(AnalogPanel p);
QString rawValue(DigitalPanel p);
QString rawValue(HybridPanel p);
QString rawValue(BendPanel p);
QString rawValue(FantasyMinutesPanel p);
QString rawValue(FantasySecondsPanel p);
// The tab identifier of the preferences window's main tab view.
QString identifier(PreferencesMenuItem item);

// The case whose text raw value equals the text exactly.
template <typename E> std::optional<E> enumFromRawValue(const QString &text)
{
    for (int i = 0; i < enumCount<E>; ++i) {
        if (rawValue(static_cast<E>(i)) == text)
            return static_cast<E>(i);
    }
    return std::nullopt;
}
