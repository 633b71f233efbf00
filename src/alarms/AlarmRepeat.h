#pragma once

#include <QString>

#include <array>
#include <optional>

// How an alarm repeats. The order is the editor's repeat chooser's.
enum class RepeatMode { OneTime, Daily, Weekly, Monthly, SpecificDate, SpecificInterval };

// The one table of the texts that store a repeat mode in an alarm's
// "repeatInterval": each is also the title the editor's chooser shows. Stored
// alarms are read in any case; a text of no mode is one time, as alarms
// stored by earlier builds always were.
class AlarmRepeat
{
public:
    AlarmRepeat() = delete;

    static constexpr int modeCount = 6;
    // Every mode, in the chooser's order.
    static const std::array<RepeatMode, modeCount> &modes();

    // The text a mode is stored as: "One time", "Daily"…
    static QString storedText(RepeatMode mode);
    // The mode a stored text names, in any case; none for any other text.
    static std::optional<RepeatMode> fromStored(const QString &text);
    // The mode the next-fire rules give a stored text: any other is one time.
    static RepeatMode modeOf(const QString &text);

    // Whether an alarm of the mode is switched off once it has rung.
    static bool ringsOnce(RepeatMode mode);
};
