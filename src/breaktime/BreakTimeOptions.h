#pragma once

#include <QString>
#include <QStringList>

// What a break shows ("BTAppearenceInfoContent"); other stored numbers are
// kept as they are.
enum class BreakContentType { quote = 0, healthAdvice = 1, funFact = 2, joke = 3 };

// The break-time reminder's settings: the "BT" keys of the settings store,
// mirrored here for the whole run. Writers set an option and store its key
// in the same step; only activeAppsIDs stores itself.
class BreakTimeOptions
{
public:
    BreakTimeOptions() = delete;

    static inline bool enableBreakTime = false;
    static inline int timeBetweenBreaks = 24;
    static inline int lengthOfBreak = 4;
    static inline bool enableBreakTimeAlways = false;
    // Day names joined by "|", as "Mo|Tu|We|Th|Fr".
    static inline QString activeDays = QStringLiteral("Mo|Tu|We|Th|Fr");
    static inline int programBeginTimeHour = 9;
    static inline int programBeginTimeMinute = 0;
    static inline int programEndTimeHour = 17;
    static inline int programEndTimeMinute = 0;
    static inline bool enforceBreakTime = false;
    static inline bool userDidConfigureBreakTime = false;
    static inline bool useRandomBackground = false;
    static inline int currentBackground = 0;
    static inline int infoContent = 0;

    // The options the settings page offers a range or a set of choices for.
    enum class Choice { interval, length, hour, minute, background, content };
    // The ranges of the page's sliders and steppers, in minutes and hours.
    static constexpr int intervalMinimum = 3;
    static constexpr int intervalMaximum = 120;
    static constexpr int lengthMinimum = 1;
    static constexpr int lengthMaximum = 30;
    // What the settings page shows for a stored value: a number beyond a
    // range as its nearer end, a kind of content it has no button for as a
    // joke. Whatever reads these options (the scheduler, the break screen,
    // the page) reads them through here, so a damaged setting means the same
    // everywhere, and loading stores what it means.
    static int asShown(Choice choice, qint64 stored);

    // Identifiers of the exception applications; setting them stores
    // "BTActiveAppsIDs" at once.
    static const QStringList &activeAppsIDs();
    static void setActiveAppsIDs(const QStringList &ids);

    // Reads every key into its option and stores it straight back, so each
    // registered default becomes the user's own value.
    static void loadBreakTimeOptions();

private:
    static inline QStringList s_activeAppsIDs;
};
