#pragma once

#include "core/ClockIdentifiers.h"
#include "core/ClockTypes.h"
#include "preferences/imageeditor/ImageEditorCropType.h"

#include <QLatin1String>
#include <QString>

#include <array>

struct FantasyVariant;

// What the settings pages of the two fantasy faces add to the face's own
// variant: one settings page written over the face's roles (hours, large
// ring, value dial, week days) and configured by this table. The large ring
// is the minutes of Fantasy Minutes and the seconds of Fantasy Seconds; the
// value dial the other way round.
struct FantasySettingsVariant
{
    const FantasyVariant &face;
    QString title;
    // Posted by the sketch with the part number.
    QLatin1String selectionName;
    // The background page's two names; the fill-type objects are lower case.
    QLatin1String backgroundEnabledName, fillTypeName;
    QLatin1String reloadThemesName;
    // Where the image editor puts the picture of each of the four slots.
    ImageEditorCropType backgroundCrop, hoursCrop, valueDialCrop, weekDaysCrop;
    // The parts the large ring and the value dial are.
    FantasyItems bigRingPart, valueDialPart;
    // The sketch's hit-test order: the first area holding a point wins.
    std::array<FantasyItems, 9> hitOrder;
    // Fantasy Minutes leaves the ticks band open where the today pin lies.
    bool ticksAreaHasGap;

    ClockType type() const;
    // The part tab of a part: "fantasyMinutesWeekDays" and the like. The
    // panel enumerations list their cases in another order than the parts.
    QString tabForPart(FantasyItems part) const;
    // The name the part's pages carry, as its tab.
    QString objectName(FantasyItems part) const { return tabForPart(part); }

    static const FantasySettingsVariant &minutes();
    static const FantasySettingsVariant &seconds();
    static const FantasySettingsVariant &of(ClockType type);
};
