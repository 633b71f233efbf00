#pragma once

#include <QLatin1String>

// Names of the notifications the clock faces, their settings and their
// settings pages exchange, grouped by clock type. Spelled exactly as stored
// peers and older builds post them; several misspellings are deliberate.
// Analog.
inline constexpr QLatin1String notificationRedrawBackground03782{"notificationRedrawBackground03782"};
inline constexpr QLatin1String notificationRedrawAnalogTicks{"notificationRedrawAnalogTicks"};
inline constexpr QLatin1String notificationRedrawNumbers943875{"notificationRedrawNumbers943875"};
inline constexpr QLatin1String notificationRedrawDate87346876{"notificationRedrawDate87346876"};
inline constexpr QLatin1String notificationRedrawAlarms938457{"notificationRedrawAlarms938457"};
inline constexpr QLatin1String notificationRedrawAanlogHands{"notificationRedrawAanlogHands"};

// Closing post of a settings load; the analog, digital and both fantasy
// types share this one name.
inline constexpr QLatin1String notificationFantasyMDefaultsValues78364{"notificationFantasyMDefaultsValues78364"};

// Digital.
inline constexpr QLatin1String notificationRedrawBackgroundDigital{"notificationRedrawBackgroundDigital"};
inline constexpr QLatin1String notificationRedrawDigitalTime4334{"notificationRedrawDigitalTime4334"};
inline constexpr QLatin1String notificationDigitalRedrawAlarms938457{"notificationDigitalRedrawAlarms938457"};
// The digital date strip (its name says background).
inline constexpr QLatin1String notificationRedrawDigitalBackground43987{"notificationRedrawDigitalBackground43987"};

// Fantasy Minutes.
inline constexpr QLatin1String notificationRedrawFantasyMinutesBackground65{"notificationRedrawFantasyMinutesBackground65"};
inline constexpr QLatin1String notificationRedrawFantasyMinutesTicks876598{"notificationRedrawFantasyMinutesTicks876598"};
inline constexpr QLatin1String notificationRedrawFantasyMinutesDate4323{"notificationRedrawFantasyMinutesDate4323"};
inline constexpr QLatin1String notificationFanatsyMsRedrawAlarms938457{"notificationFanatsyMsRedrawAlarms938457"};
inline constexpr QLatin1String notificationRedrawFantasyMinuteHoursFrame89734649{"notificationRedrawFantasyMinuteHoursFrame89734649"};
inline constexpr QLatin1String notificationRedrawFantasyMinutesSecond2836897{"notificationRedrawFantasyMinutesSecond2836897"};
inline constexpr QLatin1String notificationRedrawFantasyMinutesHand95487969879{"notificationRedrawFantasyMinutesHand95487969879"};
inline constexpr QLatin1String notificationRedrawFantasyMinutesWeekDays435{"notificationRedrawFantasyMinutesWeekDays435"};

// Fantasy Seconds.
inline constexpr QLatin1String notificationRedrawFantasySecondsBackground6544{"notificationRedrawFantasySecondsBackground6544"};
inline constexpr QLatin1String notificationRedrawFantasySecondsTicks9874{"notificationRedrawFantasySecondsTicks9874"};
inline constexpr QLatin1String notificationRedrawFantasySecondsDate{"notificationRedrawFantasySecondsDate"};
inline constexpr QLatin1String notificationFanatssySsRedrawAlarms938457{"notificationFanatssySsRedrawAlarms938457"};
inline constexpr QLatin1String notificationRedrawFantasySecondHoursFrame8973469{"notificationRedrawFantasySecondHoursFrame8973469"};
inline constexpr QLatin1String notificationRedrawFantasySecondHand954879487569879{"notificationRedrawFantasySecondHand954879487569879"};
inline constexpr QLatin1String notificationRedrawFantasySecondMinutesFrame8973469{"notificationRedrawFantasySecondMinutesFrame8973469"};
inline constexpr QLatin1String notificationRedrawFantasySecondsWeekDays98735{"notificationRedrawFantasySecondsWeekDays98735"};

// Hybrid.
inline constexpr QLatin1String notificationReloadThemesDataHybrid746387{"notificationReloadThemesDataHibrid746387"};
inline constexpr QLatin1String notificationRedrawHybridBackground948{"notificationRedrawHibridBackground948"};
inline constexpr QLatin1String notificationRedrawHybridAlarm87436{"notificationRedrawHibridAlarm87436"};
inline constexpr QLatin1String notificationRedrawHybridTime23{"notificationRedrawHibridTime23"};
inline constexpr QLatin1String notificationRedrawHybridDate38276{"notificationRedrawHibridDate38276"};
inline constexpr QLatin1String notificationRedrawHybridSystemInfo78346{"notificationRedrawHibridSystemInfo78346"};
// Object: the fill type in lower case, "color", "gradient" or "image".
inline constexpr QLatin1String notificationHybridBackgroundPanelChangeFillType{"notificationHibridBackgroundPanelChangeFillType"};
inline constexpr QLatin1String notificationHybridBackgroundPanelChangeCustomInfo{"notificationHibridBackgroundPanelChangeCustomInfo"};

// Bend.
inline constexpr QLatin1String notificationReloadThemesDataBend87{"notificationReloadThemesDataBend87"};
// Object: the fill-type name, "Color", "Gradient" or "Image".
inline constexpr QLatin1String notificationBendBackgroundPanelChangeFillType{"notificationBendBackgroundPanelChangeFillType"};
inline constexpr QLatin1String notificationRedrawBendBackground948{"notificationRedrawBendBackground948"};
inline constexpr QLatin1String notificationRedrawBendDate38276{"notificationRedrawBendDate38276"};
inline constexpr QLatin1String notificationBendTicks9874{"notificationBendTicks9874"};
inline constexpr QLatin1String notificationBendHands{"notificationBendHands"};
inline constexpr QLatin1String notificationBendRedrawAlarms938457{"notificationBendRedrawAlarms938457"};

// Every face: the clock size was changed by a pinch on the clock window.
inline constexpr QLatin1String TheCurrentClockSizeHasBeenChangedByPinchGesture{"TheCurrentClockSizeHasBeenChangedByPinchGesture"};


// The analog settings pages. Objects: the sketch part number 0-8 (see
// AnalogItems); "hours", "minutes" or "seconds"; "color", "gradient" or
// "image" (the analog background page's own spelling; the digital pages post
// another name).
inline constexpr QLatin1String notificationAnalogSketchChangeSelection11225{"notificationAnalogSketchChangeSelection11225"};
inline constexpr QLatin1String notificationAnalogHandsPanelChangeSelection{"notificationAnalogHandsPanelChangeSelection"};
inline constexpr QLatin1String notificationAnalogBackgroundPanelChangeFillType{"notificationAnalogBackgroundPanelChangeFillType"};
inline constexpr QLatin1String notificationAnalogBackgroundHasBeenEnabledOrDisabled222541{"notificationAnalogBackgroundHasBeenEnabledOrDisabled222541"};
// The analog theme list changed (a theme was saved).
inline constexpr QLatin1String notificationReloadThemesDataAnalog{"notificationReloadThemesDataAnalog"};

// The recent background pictures. The shared list (every type but digital)
// and the digital list each post an add with the added path; a grid posts a
// pick with the picked path. The analog and both fantasy grids share one
// pick name.
inline constexpr QLatin1String notificationRecentImgeWasAdded{"notificationRecentImgeWasAdded"};
inline constexpr QLatin1String notificationRecentDigitalImgeWasAdded76{"notificationRecentDigitalImgeWasAdded76"};
inline constexpr QLatin1String notificationImageHistoryAnalogHasSelected{"notificationImageHistoryAnalogHasSelected"};
inline constexpr QLatin1String notificationImageHistoryDigitalHasSelected888{"notificationImageHistoryDigitalHasSelected888"};
inline constexpr QLatin1String notificationImageHybridHistoryHasSelected0590{"notificationImageHibridHistoryHasSelected0590"};
inline constexpr QLatin1String notificationImageHistoryBendHasSelected888{"notificationImageHistoryBendHasSelected888"};

// The settings pages of the other five types, as the analog ones above:
// sketch selection (object: the part number), background switch (object: Int
// 1 on, 0 off), fill type, and the theme list changed.
// Digital. Its fill-type name says Analog but only the digital pages use it;
// objects "color", "gradient", "image".
inline constexpr QLatin1String notificationDigitalSketchChangeSelection631654{"notificationDigitalSketchChangeSelection631654"};
inline constexpr QLatin1String notificationDigitalBackgroundHasBeenEnabledOrDisabled4298r92{"notificationDigitalBackgroundHasBeenEnabledOrDisabled4298r92"};
inline constexpr QLatin1String notificationAnalogBackgroundPanelChangeFillType497397{"notificationAnalogBackgroundPanelChangeFillType497397"};
inline constexpr QLatin1String notificationReloadThemesDataDigital{"notificationReloadThemesDataDigital"};

// Hybrid (fill type and theme list above).
inline constexpr QLatin1String notificationHybridSketchChangeSelection934875983{"notificationHibridSketchChangeSelection934875983"};
inline constexpr QLatin1String notificationHybridBackgroundHasBeenEnabledOrDisabled4654{"notificationHibridBackgroundHasBeenEnabledOrDisabled4654"};

// Bend (fill type and theme list above).
inline constexpr QLatin1String notificationBendSketchChangeSelection08743658793{"notificationBendSketchChangeSelection08743658793"};
inline constexpr QLatin1String notificationBendBackgroundHasBeenEnabledOrDisabled4654{"notificationBendBackgroundHasBeenEnabledOrDisabled4654"};

// Fantasy Minutes. Fill-type objects "color", "gradient", "image".
inline constexpr QLatin1String notificationFantasyMinutesSketchChangeSelection4654{"notificationFantasyMinutesSketchChangeSelection4654"};
inline constexpr QLatin1String notificationFantasyMinutesBackgroundHasBeenEnabledOrDisabled4654{"notificationFantasyMinutesBackgroundHasBeenEnabledOrDisabled4654"};
inline constexpr QLatin1String notificationFantasyMinutesBackgroundPanelChangeFillType40734{"notificationFantasyMinutesBackgroundPanelChangeFillType40734"};
inline constexpr QLatin1String notificationReloadThemesDataFantasyM87{"notificationReloadThemesDataFantasyM87"};

// Fantasy Seconds.
inline constexpr QLatin1String notificationFantasySecondsSketchChangeSelection4390857{"notificationFantasySecondsSketchChangeSelection4390857"};
inline constexpr QLatin1String notificationFantasySecondsBackgroundHasBeenEnabledOrDisabled047845{"notificationFantasySecondsBackgroundHasBeenEnabledOrDisabled047845"};
inline constexpr QLatin1String notificationFantasySecondsBackgroundPanelChangeFillType408973{"notificationFantasySecondsBackgroundPanelChangeFillType408973"};
inline constexpr QLatin1String notificationReloadThemesDataFantasyS{"notificationReloadThemesDataFantasyS"};
