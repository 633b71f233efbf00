#pragma once

#include <QLatin1String>

// Names of the notifications that alarms, world clocks, the break-time
// reminder and the preferences window exchange with the rest of the program.
// Spelled exactly as stored peers and older builds post them; several
// misspellings are deliberate.

// Alarms.
inline constexpr QLatin1String notificationUpdateAllAlarmsTable{"notificationUpdateAllAlarmsTable"};
// Object: the chosen custom sound.
inline constexpr QLatin1String TPalarmCustomSoundIsSelected{"TPalarmCustomSoundIsSelected"};

// Break time.
// Object: the bundle identifier of the application to remove (text).
inline constexpr QLatin1String removeAppFromTableNotification{"removeAppFromTableNotification"};
inline constexpr QLatin1String breakIsOverNotification{"breakIsOverNotification"};
inline constexpr QLatin1String breakTimeWindowWillCloseNotification{"breakTimeWindowWillCloseNotification"};

// World clocks.
inline constexpr QLatin1String wrldClockNotificationRedrawAllClocks{"wrldClockNotificationRedrawAllClocks"};
// Object: the clock's identifier text.
inline constexpr QLatin1String worldClockNotificationRemovaClockForSpecificIdentifier32{"worldClockNotificationRemovaClockForSpecificIdentifier32"};
inline constexpr QLatin1String openAddANewWorldClockInterfaceNotificationvj{"openAddANewWorldClockInterfaceNotificationvj"};
inline constexpr QLatin1String shouldRecreateAllWordlcClocks987439{"shouldRecreateAllWordlcClocks987439"};
// The desktop's world clocks were stored anew: one came, went or moved.
inline constexpr QLatin1String desktopWorldClocksStored{"desktopWorldClocksStored"};

// The preferences window's menus and pages.
inline constexpr QLatin1String verticalMenuRedrawNotification437{"verticalMenuRedrawNotification437"};
// Object: the index of the principal menu item to select.
inline constexpr QLatin1String notificationMenuItemsChangeSelection{"notificationMenuItemsChangeSelection34957"};
inline constexpr QLatin1String notificationDeselectCustomizeIcons{"notificationDeselectCustomizeIcons"};
inline constexpr QLatin1String notificationDeselectAlarmsIcons{"notificationDeselectAlarmsIcons"};
inline constexpr QLatin1String notificationDeselectWorldClockIcons{"notificationDeselectWorldClockIcons"};
inline constexpr QLatin1String notificationDeselectBreakTime{"notificationDeselectBreakTime4987"};
inline constexpr QLatin1String notificationDeselectSettingsIcons{"notificationDeselectSettingsIcons"};
inline constexpr QLatin1String notificationUpdateLabelsVisibility{"notificationUpdateLabelsVisibility43570934"};


// The customise page: the sketch arrows, a sketch chosen by identifier
// (object: the sketch identifier) and the panel set a sketch page shows
// (object: the panel-set identifier).
inline constexpr QLatin1String backArrowCustomizeAction{"backArrowCustomizeAction374587"};
inline constexpr QLatin1String nextArrowCustomizeAction{"nextArrowCustomizeAction394798"};
inline constexpr QLatin1String notificationChangeClockTypeByIdentifier{"notificationChangeClockTypeByIdentifier654654"};
inline constexpr QLatin1String notificationChangeCustomizePanelsSet{"notificationChangeCustomizePanelsSet587345"};
