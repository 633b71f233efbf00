/*
 * Turns a fantasy face's variant into the plain descriptors that the shared settings pages take.
 * The functions keep no state: they combine the clock type, the setting numbers in v.face, and the
 * names and crop types held by the variant itself. The row functions go through fantasyRows, which
 * adds the type and the translated title. The strips of recent pictures come from recentImages,
 * which the background picture uses as well.
 */
#include "preferences/fantasy/FantasySettingsDescriptors.h"

#include "clocks/fantasy/FantasyVariant.h"
#include "core/ClockFontLists.h"
#include "core/ClockNotifications.h"
#include "platform/FontResolver.h"
#include "preferences/clocksettings/BackgroundPicturePage.h"
#include "preferences/fantasy/FantasySettingsVariant.h"
#include "preferences/panels/RecentImageHistoryAnalog.h"
#include "settings/LiveSettings.h"

#include <QCoreApplication>

namespace FantasySettingsDescriptors {

namespace {

using Control = SettingRowsPage::Control;
using Row = SettingRowsPage::Row;

// Free functions have no tr() of their own, so the texts share the context "FantasySettings". A
// text without a translation comes back unchanged.
QString fantasyText(const char *text)
{
    return QCoreApplication::translate("FantasySettings", text);
}

// Takes the title untranslated and looks it up here, while the row captions arrive already
// translated. Callers therefore pass a plain literal as the title, not the result of fantasyText.
SettingRowsPage::Descriptor fantasyRows(const FantasySettingsVariant &v, const char *title,
                                        std::vector<SettingRowsPage::Row> rows)
{
    return {v.type(), fantasyText(title), std::move(rows)};
}

} // namespace

BackgroundPanelDescriptor background(const FantasySettingsVariant &v)
{
    BackgroundPanelDescriptor d = BackgroundPanelDescriptor::withSettingsOf(v.type());
    // The names come from the variant, so the panel follows this face's own fill type and switch.
    // backgroundPicture passes the same enabled name, which ties both pages to one switch.
    d.fillTypeNotification = QString(v.fillTypeName);
    d.fillTypeObjects = {QStringLiteral("color"), QStringLiteral("gradient"), QStringLiteral("image")};
    d.enabledNotification = QString(v.backgroundEnabledName);
    return d;
}

AlarmIndicatorDescriptor alarmIndicator(const FantasySettingsVariant &v)
{
    return {.type = v.type(),
            .show = v.face.alarmsShow,
            .color = v.face.alarmsColor,
            .info = fantasyText("A small bell shows on the left of the face while an alarm is set; rest the pointer on "
                                "it to see the next alarms.")};
}

SettingRowsPage::Descriptor dateRows(const FantasySettingsVariant &v)
{
    return fantasyRows(v, "Date", {{Control::Colour, v.face.dateColor, fantasyText("Color"), {}}});
}

SettingRowsPage::Descriptor ticksRows(const FantasySettingsVariant &v)
{
    const FantasyVariant &f = v.face;
    // The animation switch refers to the colour row by its setting, not by its position, so both
    // must name the same ticksAnimationsColor. The hour and value dial pages pair their switch and
    // colour in the same way.
    return fantasyRows(v, "Ticks",
                       {
                           {Control::Colour, f.ticksColor, fantasyText("Color"), {}},
                           Row(Control::Choice, f.ticksStyle, fantasyText("Style"),
                               {fantasyText("Lines"), fantasyText("Dots")})
                               .storingShown(),
                           Row(Control::Choice, f.ticksCount, fantasyText("Count"),
                               {QStringLiteral("12"), QStringLiteral("60"), QStringLiteral("360")})
                               .storingShown(),
                           Row(Control::Switch, f.ticksAnimateState, fantasyText("Animate the ticks"))
                               .greying({f.ticksAnimationsColor}),
                           {Control::Colour, f.ticksAnimationsColor, fantasyText("Animation color"), {}},
                       });
}

SettingRowsPage::Descriptor bigRingRows(const FantasySettingsVariant &v)
{
    // Only the title depends on the part: minutes gives "Minutes", anything else "Seconds". The
    // two colour settings are the same in both cases.
    const bool minutes = v.bigRingPart == FantasyItems::minutes;
    return fantasyRows(v, minutes ? "Minutes" : "Seconds",
                       {
                           {Control::Colour, v.face.bigHandColor, fantasyText("Hand"), {}},
                           {Control::Colour, v.face.bigCircleColor, fantasyText("Circle"), {}},
                       });
}

SettingRowsPage::Descriptor hoursRows(const FantasySettingsVariant &v)
{
    // The order of the font entries matters: FantasyDialPanel shows the first one while no font is
    // stored.
    const FantasyVariant &f = v.face;
    return fantasyRows(v, "Hours",
                       {
                           {Control::Colour, f.hourHandColor, fantasyText("Hand"), {}},
                           {Control::Colour, f.hourCircleColor, fantasyText("Circle"), {}},
                           {Control::Colour, f.hourNumbersColor, fantasyText("Numbers"), {}},
                           {Control::Font, f.hourNumbersFont, fantasyText("Numbers font"), hourNumberFonts()},
                           Row(Control::Switch, f.hoursAnimateState, fantasyText("Animate the hour arc"))
                               .greying({f.hoursAnimationColor}),
                           {Control::Colour, f.hoursAnimationColor, fantasyText("Animation color"), {}},
                       });
}

SettingRowsPage::Descriptor valueDialRows(const FantasySettingsVariant &v)
{
    const FantasyVariant &f = v.face;
    // Tests for seconds, where bigRingRows tests for minutes, so the fallback title here is
    // "Minutes". A face with minutes on the large ring and seconds on this dial gets the pages
    // "Minutes" and "Seconds".
    const bool seconds = v.valueDialPart == FantasyItems::seconds;
    return fantasyRows(v, seconds ? "Seconds" : "Minutes",
                       {
                           {Control::Colour, f.dialHandColor, fantasyText("Hand"), {}},
                           {Control::Colour, f.dialCircleColor, fantasyText("Circle"), {}},
                           {Control::Colour, f.dialTicksColor, fantasyText("Ticks"), {}},
                           {Control::Colour, f.dialNumbersColor, fantasyText("Numbers"), {}},
                           Row(Control::Switch, f.dialAnimationState, fantasyText("Animate the dial's arc"))
                               .greying({f.dialAnimationColor}),
                           {Control::Colour, f.dialAnimationColor, fantasyText("Animation color"), {}},
                       });
}

SettingRowsPage::Descriptor weekDaysRows(const FantasySettingsVariant &v)
{
    const FantasyVariant &f = v.face;
    return fantasyRows(v, "Week days",
                       {
                           {Control::Colour, f.weekHandColor, fantasyText("Hand"), {}},
                           {Control::Colour, f.weekCirclesColor, fantasyText("Circles"), {}},
                           {Control::Colour, f.weekTicksColor, fantasyText("Day marks"), {}},
                       });
}

// The first entry goes in without asking the resolver, so the list is never empty and its front
// stays the same on every system. Later names are added once each and only if the resolver has
// them: with the numerals HelveticaNeue-Light, A, A and B, where B is not found, the result is
// HelveticaNeue-Light, A.
QStringList hourNumberFonts()
{
    QStringList fonts{QStringLiteral("HelveticaNeue-Light")};
    // Only fonts we can draw: a name the face cannot find would change nothing.
    for (const QString &name : ClockFontLists::names(ClockFontLists::List::AnalogNumerals))
        if (!fonts.contains(name) && FontResolver::hasFont(name))
            fonts.append(name);
    return fonts;
}

// The values fill PictureSlot by position: state, path, opacity, crop type. The first three fields
// are all int, so swapping two of them would still compile and tie a control to the wrong setting.
// The other two slot functions keep the same order.
PictureSlot hoursPicture(const FantasySettingsVariant &v)
{
    return {v.face.hourImageState, v.face.hourImagePath, v.face.hourImageOpacity, v.hoursCrop};
}

PictureSlot valueDialPicture(const FantasySettingsVariant &v)
{
    return {v.face.dialImageState, v.face.dialImagePath, v.face.dialImageOpacity, v.valueDialCrop};
}

PictureSlot weekDaysPicture(const FantasySettingsVariant &v)
{
    return {v.face.weekImageState, v.face.weekImagePath, v.face.weekImageOpacity, v.weekDaysCrop};
}

// The descriptor holds the address of the one shared history list, so the strips of different
// dials and faces show the same pictures. What sets a strip apart is the clock type and
// imagePathSetting, the setting its picture belongs to.
RecentImagesDescriptor recentImages(const FantasySettingsVariant &v, int imagePathSetting)
{
    return {.type = v.type(),
            .imagePathSetting = imagePathSetting,
            .list = &RecentImageHistoryAnalog::list(),
            .selectedNotification = QString(notificationImageHistoryAnalogHasSelected),
            .cellSize = {}};
}

BackgroundPictureDescriptor backgroundPicture(const FantasySettingsVariant &v)
{
    // The background path is looked up by its key in the face's live settings, whereas the dials'
    // paths are members of v.face. The key has to match the stored one exactly.
    const int path = v.face.live().indexOfKey(QStringLiteral("backgroundImagePath"));
    return {.cropType = v.backgroundCrop,
            .imageCaption = false,
            .enabledNotification = QString(v.backgroundEnabledName),
            .recentImages = BackgroundPicturePage::hostFor(recentImages(v, path))};
}

} // namespace FantasySettingsDescriptors
