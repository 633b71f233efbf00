/*
 * Builds the settings tables of both fantasy faces from one template, since the faces differ in a
 * few defaults, notifications and in which hand sits on the large ring. An overload of
 * fantasyFaceRows() supplies those differences for a face, fantasyDescriptor() turns them into a
 * full descriptor, and live() keeps one LiveSettings object per face. The shared rows use
 * FantasySharedSettings ids, so both faces' enums have to agree with those values.
 */
#include "settings/FantasyPreferences.h"

#include "core/ClockNotifications.h"
#include "core/ClockTypes.h"
#include "core/Globals.h"
#include "settings/SettingBounds.h"

#include <algorithm>

namespace {

// What sets one fantasy face's settings apart from the other's.
struct FantasyFaceRows
{
    // Selects the row of the clock-type table that gives the face its defaults key.
    ClockType type;
    const char *recordTable;
    // Redraws of the background, ticks, date, bell, hours dial, the large
    // ring's hand, the small dial and the week days.
    QLatin1String backgroundRedraw, ticksRedraw, dateRedraw, alarmsRedraw, hoursRedraw, largeHandRedraw,
        smallDialRedraw, weekDaysRedraw;
    QColor gradientColor1, gradientColor2;
    // Default of hourImageState: true on the minutes face, where the picture's opacity starts at
    // 0.2, and false on the seconds face, where it starts at 1.0.
    bool hourImageShown;
    float hourImageOpacity;
    // The first row of the large ring's hand (hand, circle), of the small
    // dial (hand, circle, ticks, numbers, picture, animation) and of the week
    // days; the stems of the large hand's keys, of the dial's hand and circle
    // keys and of its other keys ("minuteHandColor" but "minutesTicksColor").
    int largeHand, smallDial, weekDays;
    const char *largeKey, *dialKey, *dialPartsKey;
    // A theme applies the border's colour before its width.
    bool borderColourFirst;
};

// Rows up to the hour picture have fixed ids and keys; the large hand, small dial and week days
// take theirs from the face. The rows are sorted at the end because the two faces number the hand
// and dial blocks differently.
ClockTypeDescriptor fantasyDescriptor(const FantasyFaceRows &face)
{
    using F = FantasySharedSettings;
    using K = SettingKind;
    const QString B = QString(face.backgroundRedraw);
    const QString Tk = QString(face.ticksRedraw);
    const QString Da = QString(face.dateRedraw);
    const QString Al = QString(face.alarmsRedraw);
    const QString Ho = QString(face.hoursRedraw);
    const QString Lh = QString(face.largeHandRedraw);
    const QString Sd = QString(face.smallDialRedraw);
    const QString We = QString(face.weekDaysRedraw);
    const QColor white = defaultWhiteColor();
    const QColor black = defaultBlackColor();
    const QColor grey = defaultGrayColor();
    const QColor darkRed = defaultRedColor();
    // Never given a value, so colour rows receive an invalid QVariant; the nil below is a real
    // string holding "nil".
    const QVariant link;
    const QVariant nil = QStringLiteral("nil");
    const auto key = [](const char *stem, const char *rest) {
        return QByteArray(stem) + rest;
    };
    // Keys are joined from stem and ending: "minute" gives "minuteHandColor" and
    // "minuteCircleColor". The arrays are named locals so that the constData() pointers stay valid
    // while the rows are built.
    const QByteArray largeHand = key(face.largeKey, "HandColor"), largeCircle = key(face.largeKey, "CircleColor");
    const QByteArray dialHand = key(face.dialKey, "HandColor"), dialCircle = key(face.dialKey, "CircleColor");
    QList<QByteArray> dialParts;
    // The order here must match the rows from s + 2 on, which pick the parts by position: part 0,
    // "TicksColor", is row s + 2 and part 6, "AnimationColor", is row s + 8. With the stem
    // "minutes", part 0 becomes "minutesTicksColor".
    for (const char *part : {"TicksColor", "NumbersColor", "ImageState", "ImagePath", "ImageOpacity",
                             "AnimationState", "AnimationColor"})
        dialParts << key(face.dialPartsKey, part);
    // The offsets rely on consecutive ids in both enums: l to l + 1 for the large hand, s to s + 8
    // for the small dial and w to w + 5 for the week days. An entry inserted inside a block would
    // shift the later rows onto wrong ids.
    const int l = face.largeHand;
    const int s = face.smallDial;
    const int w = face.weekDays;

    ClockTypeDescriptor d;
    d.defaultsKey = clockTypeRow(face.type).defaultsKey;
    d.recordTable = QString::fromLatin1(face.recordTable);
    d.settings = {
        settingRow(F::Border, "border", K::Number, 1.0, {B}, 0.0, "borderWidth").within(0, SettingBounds::maximumBorderWidth),
        settingRow(F::BorderColor, "borderColor", K::Colour, white, {B}, link),
        settingRow(F::BackgroundIsEnabled, "backgroundIsEnabled", K::Flag, true, {B}, true),
        settingRow(F::BackgroundOpacity, "backgroundOpacity", K::Number, 1.0, {B}, 0.0).within(0, 1),
        settingRow(F::ClockSize, "clockSize", K::Number, 50.0, {B}, 0.0).within(minimumClockSize, maximumClockSize),
        settingRow(F::BackgroundType, "backgroundType", K::Code, 0, {B}, 0).codes(3),
        settingRow(F::BackgroundImagePath, "backgroundImagePath", K::ImagePath, QString(), {}, nil),
        settingRow(F::GradientStyle, "gradientStyle", K::Code, 0, {B}, 0).codes(2),
        settingRow(F::GradientColor1, "gradientColor1", K::Colour, face.gradientColor1, {B}, link),
        settingRow(F::GradientColor2, "gradientColor2", K::Colour, face.gradientColor2, {B}, link),
        settingRow(F::BackgroundColor, "backgroundColor", K::Colour, black, {B}, link),
        settingRow(F::TicksColor, "ticksColor", K::Colour, grey, {Tk}, link),
        settingRow(F::TicksStyle, "ticksStyle", K::Code, 0, {Tk}, 0).codes(2),
        settingRow(F::TicksCount, "ticksCount", K::Code, 2, {Tk}, 0).codes(3),
        settingRow(F::TicksAnimateState, "ticksAnimateState", K::Flag, false, {Tk}, true),
        settingRow(F::TicksAnimationsColor, "ticksAnimationsColor", K::Colour, darkRed, {Tk}, link),
        settingRow(F::TicksIsEnabled, "ticksIsEnabled", K::Flag, true, {Tk}, true),
        settingRow(F::DateColor, "dateColor", K::Colour, white, {Da}, link),
        settingRow(F::AlarmsColor, "alarmsColor", K::Colour, white, {Al}, link),
        settingRow(F::AlarmsShow, "alarmsShow", K::Flag, true, {Al}, true),
        settingRow(F::HourHandColor, "hourHandColor", K::Colour, grey, {Ho}, link),
        settingRow(F::HourCircleColor, "hourCircleColor", K::Colour, grey, {Ho}, link),
        settingRow(F::HourNumbersColor, "hourNumbersColor", K::Colour, white, {Ho}, link),
        settingRow(F::HourNumbersFont, "hourNumbersFont", K::Text, QString(), {Ho}, nil),
        settingRow(F::HoursAnimateState, "hoursAnimateState", K::Flag, false, {Ho}, true),
        settingRow(F::HoursAnimationColor, "hoursAnimationColor", K::Colour,
                   QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3, 0.2f), {Ho}, link),
        settingRow(F::HourImageState, "hourImageState", K::Flag, face.hourImageShown, {Ho}, true),
        settingRow(F::HourImagePath, "hourImagePath", K::ImagePath, QString(), {Ho}, nil),
        settingRow(F::HourImageOpacity, "hourImageOpacity", K::ShortNumber, face.hourImageOpacity, {Ho}, 0.0)
            .within(0, 1),
        settingRow(l, largeHand.constData(), K::Colour, darkRed, {Lh}, link),
        settingRow(l + 1, largeCircle.constData(), K::Colour, grey, {Lh}, link),
        settingRow(s, dialHand.constData(), K::Colour, grey, {Sd}, link),
        settingRow(s + 1, dialCircle.constData(), K::Colour, grey, {Sd}, link),
        settingRow(s + 2, dialParts[0].constData(), K::Colour, white, {Sd}, link),
        settingRow(s + 3, dialParts[1].constData(), K::Colour, white, {Sd}, link),
        settingRow(s + 4, dialParts[2].constData(), K::Flag, false, {Sd}, true),
        settingRow(s + 5, dialParts[3].constData(), K::ImagePath, QString(), {Sd}, nil),
        settingRow(s + 6, dialParts[4].constData(), K::ShortNumber, 1.0f, {Sd}, 0.0).within(0, 1),
        settingRow(s + 7, dialParts[5].constData(), K::Flag, false, {Sd}, true),
        settingRow(s + 8, dialParts[6].constData(), K::Colour, QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3, 1.0f),
                   {Sd}, link),
        settingRow(w, "weekDaysHandColor", K::Colour, grey, {We}, link),
        settingRow(w + 1, "weekDaysCirclesColor", K::Colour, grey, {We}, link),
        settingRow(w + 2, "weekDaysTicksColor", K::Colour, white, {We}, link),
        settingRow(w + 3, "weekDaysImageState", K::Flag, false, {We}, true),
        settingRow(w + 4, "weekDaysImagePath", K::ImagePath, QString(), {We}, nil),
        settingRow(w + 5, "weekDaysImageOpacity", K::ShortNumber, 1.0f, {We}, 0.0).within(0, 1),
    };
    // The large hand's rows are written before the dial's for both faces, so sorting puts them in
    // ascending id order whichever block has the lower ids. Ids must be unique, as std::sort does
    // not keep equal elements in order.
    std::sort(d.settings.begin(), d.settings.end(),
              [](const SettingDescriptor &a, const SettingDescriptor &b) { return a.id < b.id; });
    // Theme records list the large ring's hand before the small dial on both faces.
    d.recordOrder = joinedIds({settingRange(F::Border, F::DateColor), {F::AlarmsShow, F::AlarmsColor},
                               settingRange(F::HourHandColor, F::HourImageOpacity), {l, l + 1},
                               settingRange(s, s + 8), settingRange(w, w + 5)});
    // The vector type is spelled out because braced lists cannot be operands of ?:. The minutes
    // face gets BorderColor, Border and the seconds face the reverse. ClockSize is not named, and
    // the last range covers hours, hand, dial and week days in id order, so neither l nor s is
    // needed.
    d.applyOrder = joinedIds({face.borderColourFirst ? std::vector<int>{F::BorderColor, F::Border}
                                                     : std::vector<int>{F::Border, F::BorderColor},
                              settingRange(F::BackgroundIsEnabled, F::BackgroundOpacity),
                              settingRange(F::BackgroundType, F::DateColor), {F::AlarmsShow, F::AlarmsColor},
                              settingRange(F::HourHandColor, w + 5)});
    d.clockSizeSetting = F::ClockSize;
    d.closingNotification = QString(notificationFantasyMDefaultsValues78364);
    d.backgroundImageSetting = F::BackgroundImagePath;
    d.imageReading = ImageReading::ByReference;
    d.initialImage = QStringLiteral(":/images/sample.png");
    d.backgroundNotification = B;
    d.backgroundPostCount = 1;
    return d;
}

// The unnamed parameter carries no data and just selects the overload. The values fill
// FantasyFaceRows by position, and the eight redraw names share one type, so two swapped names
// would still compile. Here the minute hand is on the large ring and the seconds are on the small
// dial.
FantasyFaceRows fantasyFaceRows(FantasyMinutesSettings)
{
    using M = FantasyMinutesSettings;
    return {ClockType::FantasyMinutes, "FantasyMPreferencesModel",
            notificationRedrawFantasyMinutesBackground65, notificationRedrawFantasyMinutesTicks876598,
            notificationRedrawFantasyMinutesDate4323, notificationFanatsyMsRedrawAlarms938457,
            notificationRedrawFantasyMinuteHoursFrame89734649, notificationRedrawFantasyMinutesHand95487969879,
            notificationRedrawFantasyMinutesSecond2836897, notificationRedrawFantasyMinutesWeekDays435,
            QColor::fromRgbF(0.447f, 0.361f, 0.796f, 1.0f), QColor::fromRgbF(0.196f, 0.494f, 0.745f, 1.0f),
            true, 0.2f,
            M::MinuteHandColor, M::SecondHandColor, M::WeekDaysHandColor, "minute", "second", "second",
            true};
}

// Mirrors the minutes face: the second hand is on the large ring and the minutes are on the small
// dial. The dial needs two stems, because its hand and circle keys begin with "minute" and its
// other keys with "minutes", as in "minutesImagePath".
FantasyFaceRows fantasyFaceRows(FantasySecondsSettings)
{
    using S = FantasySecondsSettings;
    return {ClockType::FantasySeconds, "FantasySPreferencesModel",
            notificationRedrawFantasySecondsBackground6544, notificationRedrawFantasySecondsTicks9874,
            notificationRedrawFantasySecondsDate, notificationFanatssySsRedrawAlarms938457,
            notificationRedrawFantasySecondHoursFrame8973469, notificationRedrawFantasySecondHand954879487569879,
            notificationRedrawFantasySecondMinutesFrame8973469, notificationRedrawFantasySecondsWeekDays98735,
            QColor::fromRgbF(0.917f, 0.256f, 0.511f, 1.0f), QColor::fromRgbF(0.942f, 0.479f, 0.333f, 1.0f),
            false, 1.0f,
            S::SecondHandColor, S::MinuteHandColor, S::WeekDaysHandColor, "second", "minute", "minutes",
            false};
}

} // namespace

// Each instantiation has its own static object, so the two faces never share values.
template <class Face>
LiveSettings &FantasyPreferences<Face>::live()
{
    // Face{} is a tag for overload choice. The descriptor is built once per face, on its first
    // call.
    static LiveSettings settings(fantasyDescriptor(fantasyFaceRows(Face{})));
    return settings;
}

// The template's body is defined here, so these instantiations give other source files something
// to link to. A further face would need its own line as well as a fantasyFaceRows() overload.
template LiveSettings &FantasyPreferences<FantasyMinutesSettings>::live();
template LiveSettings &FantasyPreferences<FantasySecondsSettings>::live();
