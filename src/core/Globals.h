#pragma once

// State the whole program shares. Everything here is read and written on the
// main thread only; nothing is ever freed.

#include <QColor>
#include <QLatin1String>
#include <QString>
#include <QStringList>

// Clock types in the order of their window identifiers; clockTypeNone until
// the first clock window is open.
inline constexpr int clockTypeNone = 6;
extern int currentClockType;

// Bounds of a clock's size while its window is pinched.
inline constexpr double maximumClockSize = 95;
inline constexpr double minimumClockSize = 15;

// Position lock of the clock window; kept equal to "ClockIsAchoredOnDesktop".
extern bool clockIsAnchored;
// The alarm editor edits an existing alarm, so committing replaces it.
extern bool isEditingAlarm;
// The alarm editor commits its alarm when its view goes away.
extern bool shouldCommitEditedAlarm;
// Set while the break screen shows; cleared when the break is over.
extern bool isBreakScreenShowing;

// World-clock display settings: style 0 "Default", 1 "Clean", 2 "Flat".
extern int worldClockStyle;
extern bool worldClockDayNightAsIcon;
extern bool worldClockUses12HourFormat;

// The folder every file of the program lives in: absolute, computed once, so
// two reads agree even when the folder appears or vanishes in between.
const QString &applicationSupportPath();

const QColor &defaultWhiteColor();
const QColor &defaultBlackColor();
const QColor &defaultGrayColor();
const QColor &defaultRedColor();

// Fonts offered for clock texts, "|"-separated; font choosers split it.
// The clock font table's clock-text list (ClockFontLists).
extern const QString clockFontNames;

// Applications the break-time reminder never offers, in their stored order
// (one name appears twice).
const QStringList &excludedApplicationNames();
// True when the name equals an entry once both are lower-cased.
bool isExcludedApplicationName(const QString &name);
