/*
 * Holds the two constant tables that configure the shared settings pages for each fantasy face,
 * and turns a part into its tab identifier. The tables are built on first use and live until the
 * program ends, so callers may keep references to them. Identifiers are put together as text,
 * because a part number cannot simply be cast to a panel case.
 */
#include "preferences/fantasy/FantasySettingsVariant.h"

#include "clocks/fantasy/FantasyVariant.h"
#include "core/ClockNotifications.h"

namespace {

// The panel case named like the part: the names agree, the orders do not.
template <typename Panel> QString fantasyTabFor(FantasyItems part)
{
    // Indexed by the part's raw number, so the entries must follow the order of FantasyItems; the
    // assertion below checks only their count.
    static const char *const suffixes[] = {"Border", "Date",    "Ticks",      "WeekDays", "Hours",
                                           "Minutes", "Seconds", "Background", "Alarms"};
    static_assert(std::size(suffixes) == size_t(enumCount<FantasyItems>));
    // Case 0 must be the border: "fantasyMinutesBorder" loses six characters and leaves
    // "fantasyMinutes", to which part 3 adds "WeekDays".
    const QString prefix = rawValue(static_cast<Panel>(0)).chopped(int(qstrlen("Border")));
    const QString tab = prefix + QLatin1String(suffixes[rawNumber(part)]);
    // A name that matches no panel case gives an empty string.
    return enumFromRawValue<Panel>(tab) ? tab : QString();
}

} // namespace

ClockType FantasySettingsVariant::type() const
{
    return face.type;
}

QString FantasySettingsVariant::tabForPart(FantasyItems part) const
{
    return type() == ClockType::FantasyMinutes ? fantasyTabFor<FantasyMinutesPanel>(part)
                                               : fantasyTabFor<FantasySecondsPanel>(part);
}

const FantasySettingsVariant &FantasySettingsVariant::minutes()
{
    using I = FantasyItems;
    using C = ImageEditorCropType;
    // The ticks can precede the date because this face's ticks area is open at the pin. The
    // background comes last because its disc would win hits meant for the parts on it.
    static const FantasySettingsVariant v{
        FantasyVariant::minutes(),
        QStringLiteral("Fantasy Minutes"),
        notificationFantasyMinutesSketchChangeSelection4654,
        notificationFantasyMinutesBackgroundHasBeenEnabledOrDisabled4654,
        notificationFantasyMinutesBackgroundPanelChangeFillType40734,
        notificationReloadThemesDataFantasyM87,
        C::fantasyMinutes, C::fantasyMinutesHours, C::fantasyMinutesSeconds, C::fantasyMinutesWeekDays,
        I::minutes, I::seconds,
        {I::alarms, I::border, I::ticks, I::date, I::seconds, I::minutes, I::weekDays, I::hours, I::background},
        true,
    };
    return v;
}

const FantasySettingsVariant &FantasySettingsVariant::seconds()
{
    using I = FantasyItems;
    using C = ImageEditorCropType;
    // The date before the ticks: the day marker lies on the closed ticks
    // band, and hover and click must agree that it is the date.
    static const FantasySettingsVariant v{
        FantasyVariant::seconds(),
        QStringLiteral("Fantasy Seconds"),
        notificationFantasySecondsSketchChangeSelection4390857,
        notificationFantasySecondsBackgroundHasBeenEnabledOrDisabled047845,
        notificationFantasySecondsBackgroundPanelChangeFillType408973,
        notificationReloadThemesDataFantasyS,
        C::fantasySeconds, C::fantasySecondsHours, C::fantasySecondsMinutes, C::fantasySecondsWeekDays,
        I::seconds, I::minutes,
        {I::alarms, I::border, I::date, I::ticks, I::seconds, I::minutes, I::weekDays, I::hours, I::background},
        false,
    };
    return v;
}

const FantasySettingsVariant &FantasySettingsVariant::of(ClockType type)
{
    // Any type but Fantasy Minutes gets the seconds table, so callers must pass a fantasy type.
    return type == ClockType::FantasyMinutes ? minutes() : seconds();
}
