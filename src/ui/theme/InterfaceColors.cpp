/*
 * Holds the interface's 50 colours and a few settings in one process-wide set, and saves and
 * restores them as themes. One macro table drives everything: it is expanded into indices,
 * metadata rows, defaults and the public accessors, so they keep the same order. A setter writes
 * into the shared set and then announces the change through NotificationCenter, with the new
 * colour, with no object, or not at all, as the table row says. Saving turns the set into a
 * dictionary of checked components; loading walks the table, skips unusable values and goes
 * through the same store-then-announce path.
 */
#include "ui/theme/InterfaceColors.h"

#include "core/ColorHelpers.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "ui/theme/InterfaceThemes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The table writes its components as doubles; the casts narrow them to the floats that Qt 6's
// fromRgbF takes.
QColor rgb(double r, double g, double b, double a = 1.0)
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

QColor gray(double w, double a = 1.0)
{
    return rgb(w, w, w, a);
}

// Unpacks red, green and blue from the low 24 bits and scales each by 255; higher bits are masked
// off, so opacity comes only from the second argument. For 0x01b3ff the bytes are 1, 179 and 255,
// giving about 0.004, 0.702 and 1.0.
QColor hex(unsigned value, double a)
{
    return rgb(((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0, a);
}

// How a table row announces a change: Color sends the new colour along, Nil posts the bare name,
// None posts nothing. The table's last column holds these words unqualified, and TP_ROW puts the
// Post:: in front, so they must match the enumerators exactly.
enum class Post { Color, Nil, None };

// The colour set in declaration order: property name, setter suffix, default,
// notification, what the notification carries. The left panel's default once
// carried an alpha of 81, which was always meant as opaque.
#define TP_INTERFACE_COLORS(X) \
    X(sketchLinesColor, SketchLinesColor, gray(0.5, 0.75), InterfaceColorNotification::sketches, Nil) \
    X(sketchSelectionColor, SketchSelectionColor, rgb(0.001, 0.699, 1.0, 1.0), InterfaceColorNotification::sketches, Nil) \
    X(sketchShadowColor, SketchShadowColor, rgb(0.001, 0.699, 1.0, 1.0), InterfaceColorNotification::sketches, Nil) \
    X(sketchLabelInfoColor, SketchLabelInfoColor, gray(1.0), InterfaceColorNotification::sketches, Nil) \
    X(sketchArrowsColor, SketchArrowsColor, rgb(0.894, 0.914, 0.918, 1.0), InterfaceColorNotification::sketches, Nil) \
    X(sketchArrowsHoverColor, SketchArrowsHoverColor, rgb(0.001, 0.699, 1.0, 1.0), InterfaceColorNotification::sketches, Nil) \
    X(sketchTitleTextFieldColor, SketchTitleTextFieldColor, gray(1.0), InterfaceColorNotification::sketches, Nil) \
    X(sketchButtonsColor, SketchButtonsColor, rgb(0.211, 0.614, 0.77, 1.0), InterfaceColorNotification::sketches, Nil) \
    X(sketchButtonsHoverColor, SketchButtonsHoverColor, rgb(0.211, 0.614, 0.77, 1.0), InterfaceColorNotification::sketches, Nil) \
    X(preferencesCenterBackground, PreferencesCenterBackground, gray(0.0, 0.8), InterfaceColorNotification::centerBackground, Color) \
    X(preferencesLeftBackground, PreferencesLeftBackground, rgb(0.2, 0.2, 0.2, 1.0), InterfaceColorNotification::leftPanel, Color) \
    X(preferencesRightPanelsBackground, PreferencesRightPanelsBackground, rgb(0.2, 0.2, 0.2, 0.4), InterfaceColorNotification::rightPanel, Color) \
    X(panelsFadeLineColor, PanelsFadeLineColor, gray(2.0 / 3.0), InterfaceColorNotification::fadeLine, Color) \
    X(standardButtonsBorderColor, StandardButtonsBorderColor, rgb(0.753, 0.537, 0.0, 1.0), InterfaceColorNotification::borderedButtonBorder, Color) \
    X(standardButtonsHoverColor, StandardButtonsHoverColor, gray(1.0 / 3.0), InterfaceColorNotification::borderedButtonHoverText, Color) \
    X(colorWellButtonBorderColor, ColorWellButtonBorderColor, gray(2.0 / 3.0), InterfaceColorNotification::colorWellBorder, Color) \
    X(radioButtonBorderColor, RadioButtonBorderColor, gray(2.0 / 3.0), InterfaceColorNotification::radioButtonBorder, Color) \
    X(radioButtonSelectionColor, RadioButtonSelectionColor, rgb(0.184, 0.612, 0.824, 1.0), InterfaceColorNotification::radioButtonSelection, Color) \
    X(checkRadioButtonBorderColor, CheckRadioButtonBorderColor, gray(2.0 / 3.0), InterfaceColorNotification::checkBoxBorder, Color) \
    X(checkRadioButtonMarkColor, CheckRadioButtonMarkColor, rgb(0.184, 0.612, 0.824, 1.0), InterfaceColorNotification::checkBoxMark, Color) \
    X(sliderActiveColor, SliderActiveColor, gray(1.0), InterfaceColorNotification::sliderActive, Color) \
    X(sliderInactiveColor, SliderInactiveColor, gray(2.0 / 3.0), InterfaceColorNotification::sliderInactive, Color) \
    X(titleLabelColor, TitleLabelColor, gray(1.0), InterfaceColorNotification::titleLabelText, Color) \
    X(allLabelsColors, AllLabelsColors, gray(1.0), InterfaceColorNotification::textLabelsText, Color) \
    X(leftMenuIconColor, LeftMenuIconColor, gray(1.0), InterfaceColorNotification::icons, Color) \
    X(leftMenuIconSelectionColor, LeftMenuIconSelectionColor, rgb(1.0, 0.333, 0.0, 1.0), InterfaceColorNotification::iconsSelection, Color) \
    X(popupBackgroundColor, PopupBackgroundColor, gray(1.0), InterfaceColorNotification::popupBackground, Color) \
    X(popupSelectionColor, PopupSelectionColor, hex(0x01b3ff, 1.0), InterfaceColorNotification::popupHover, Color) \
    X(popupItemTextColor, PopupItemTextColor, gray(1.0 / 3.0), InterfaceColorNotification::popupItemText, Color) \
    X(verticalMenuBackgroundColor, VerticalMenuBackgroundColor, hex(0x232323, 0.91), InterfaceColorNotification::verticalMenuRedraw, Nil) \
    X(verticalMenuSelectionColor, VerticalMenuSelectionColor, rgb(0.0, 0.698, 1.0, 0.35), InterfaceColorNotification::verticalMenuRedraw, Nil) \
    X(verticalMenuLabelsColor, VerticalMenuLabelsColor, gray(1.0), InterfaceColorNotification::verticalMenuRedraw, Nil) \
    X(alarmTableSelectionColor, AlarmTableSelectionColor, rgb(0.001, 0.699, 1.0, 0.3), InterfaceColorNotification::alarmsSeparators, Nil) \
    X(alarmTableInactiveAlarmLabelsColor, AlarmTableInactiveAlarmLabelsColor, gray(2.0 / 3.0, 0.55), InterfaceColorNotification::alarmsTables, Nil) \
    X(alarmTableActiveAlarmLabelsColor, AlarmTableActiveAlarmLabelsColor, gray(1.0), InterfaceColorNotification::alarmsTables, Nil) \
    X(alarmTableIconBorderColor, AlarmTableIconBorderColor, rgb(1.0, 1.0, 1.0, 1.0), InterfaceColorNotification::alarmsTables, Nil) \
    X(alarmTableIconHandsColor, AlarmTableIconHandsColor, rgb(1.0, 0.5, 0.0), InterfaceColorNotification::alarmsTables, Nil) \
    X(alarmTableTopAndBottomLinesColor, AlarmTableTopAndBottomLinesColor, gray(2.0 / 3.0), InterfaceColorNotification::alarmsTables, Nil) \
    X(alarmTableSeparatorLineColor, AlarmTableSeparatorLineColor, gray(2.0 / 3.0), InterfaceColorNotification::alarmsSeparators, Nil) \
    X(alarmAddEditRemoveButtonsColor, AlarmAddEditRemoveButtonsColor, rgb(0.211, 0.614, 0.77, 1.0), InterfaceColorNotification::alarmsTables, Nil) \
    X(alarmTableOnOffButtonBorderColor, AlarmTableOnOffButtonBorderColor, gray(1.0), InterfaceColorNotification::alarmsTables, Nil) \
    X(alarmTableOnOffButtonCheckMarkButton, AlarmTableOnOffButtonCheckMarkButton, rgb(0.0, 1.0, 0.0), InterfaceColorNotification::alarmsTables, Nil) \
    X(worldClockTopAndBotopmLinesColor, WorldClockTopAndBotopmLinesColor, gray(2.0 / 3.0), InterfaceColorNotification::worldClockInterface, Nil) \
    X(worldClockAddAndSettingsAndOtherButtonsColor, WorldClockAddAndSettingsAndOtherButtonsColor, rgb(0.211, 0.614, 0.77, 1.0), InterfaceColorNotification::worldClockInterface, Nil) \
    X(worldClockUtcTimeColor, WorldClockUtcTimeColor, gray(1.0), InterfaceColorNotification::worldClockInterface, Nil) \
    X(worldClockDeleteInfoLabelColor, WorldClockDeleteInfoLabelColor, rgb(1.0, 0.0, 0.0), InterfaceColorNotification::worldClockInterface, Nil) \
    X(worldClockDifferencesSelectionColor, WorldClockDifferencesSelectionColor, rgb(0.0, 0.698, 1.0, 0.35), InterfaceColorNotification::worldClockDifferencesSelection, Nil) \
    X(worldClockDifferencesLabelsColor, WorldClockDifferencesLabelsColor, gray(1.0, 0.6), InterfaceColorNotification::worldClockInterface, Nil) \
    X(worldClockDifferencesLabelsValuesFromTableColor, WorldClockDifferencesLabelsValuesFromTableColor, gray(1.0), InterfaceColorNotification::worldClockInterface, Nil) \
    X(worldClockPopoverBackgroundColor, WorldClockPopoverBackgroundColor, rgb(1.0, 1.0, 1.0, 1.0), nullptr, None)

// Positions in the table, from 0 up to 49, with colorCount ending at 50. They index colorRows, the
// defaults and the live colours alike, so a row inserted in the table shifts all of them together.
enum ColorIndex {
#define TP_INDEX(name, Setter, def, note, post) name##Index,
    TP_INTERFACE_COLORS(TP_INDEX)
#undef TP_INDEX
    colorCount
};

// The part of a table row needed at run time. The notification may be null only when post is
// Post::None, because announce() converts it to a QString in the other two cases.
struct ColorRow
{
    const char *name;
    const char *notification;
    Post post;
};

// The # operator turns each property name into its theme dictionary key. Renaming a property
// therefore renames its key too, and themes saved under the old key no longer set that colour.
constexpr std::array<ColorRow, colorCount> colorRows{{
#define TP_ROW(name, Setter, def, note, post) {#name, note, Post::post},
    TP_INTERFACE_COLORS(TP_ROW)
#undef TP_ROW
}};

constexpr int defaultAlignment = 2;
const char *const defaultThemeName = "Default";

// The table's defaults, built once on the first call and shared from then on. Both reset() and
// themeComponents() read them, so restoring a colour and saving an unusable one lead to the same
// value.
const std::array<QColor, colorCount> &defaultColors()
{
    static const std::array<QColor, colorCount> defaults{{
#define TP_DEFAULT(name, Setter, def, note, post) def,
        TP_INTERFACE_COLORS(TP_DEFAULT)
#undef TP_DEFAULT
    }};
    return defaults;
}

// This spelling is the key stored in theme dictionaries. Changing it would make existing themes
// load without their alignment.
const QString alignmentKey = QStringLiteral("sktechTitleTextFieldAlign");
const QString themeNameKey = QStringLiteral("themeName");

// The live state behind the static accessors. A new instance holds invalid QColors until reset()
// has run, since the member initialisers cover only the other three fields.
struct ColorSet
{
    std::array<QColor, colorCount> colors;
    bool showPrincipalMenuLabels = false;
    int sktechTitleTextFieldAlign = defaultAlignment;
    QString themeName = QString::fromLatin1(defaultThemeName);

    void reset()
    {
        colors = defaultColors();
        showPrincipalMenuLabels = false;
        sktechTitleTextFieldAlign = defaultAlignment;
        themeName = QString::fromLatin1(defaultThemeName);
    }
};

// Creates the set on first use and fills it with the defaults before anyone can read it. The
// reference is to the one shared instance, so writes through it are seen by every accessor.
ColorSet &colorSet()
{
    static ColorSet set = [] {
        ColorSet s;
        s.reset();
        return s;
    }();
    return set;
}

// Sends the notification of one table row. It reads the colour back from the set, so the new value
// has to be stored before the call.
void announce(int index)
{
    const ColorRow &row = colorRows[std::size_t(index)];
    switch (row.post) {
    case Post::Color:
        // The name must be decoded as UTF-8: textLabelsText starts with a two-byte character,
        // which fromLatin1 would turn into two characters, and the name would no longer match.
        NotificationCenter::defaultCenter().post(QString::fromUtf8(row.notification),
                                                 QVariant::fromValue(colorSet().colors[std::size_t(index)]));
        break;
    case Post::Nil:
        NotificationCenter::defaultCenter().post(QString::fromUtf8(row.notification));
        break;
    // Leaves before the name is touched; the row that uses this case has a null one.
    case Post::None:
        break;
    }
}

// The common path of the colour setters and of theme loading. Storing comes first, so an observer
// that calls the getter while handling the notification gets the new colour.
void storeColor(int index, const QColor &color)
{
    colorSet().colors[std::size_t(index)] = color;
    announce(index);
}

bool isUnitComponent(const QVariant &v)
{
    if (!UserDefaults::isNumber(v))
        return false;
    const double d = v.toDouble();
    // Both ends belong to the range: 0.0 and 1.0 pass, 1.01 does not.
    return std::isfinite(d) && d >= 0.0 && d <= 1.0;
}

// Only four finite components within [0, 1] make a colour; anything else
// would draw unpredictably, so it is refused and the current colour stays.
QColor colorFromThemeValue(const QVariant &value)
{
    // An empty QColor is the refusal signal; loadThemeWithDictionary() tests it with isValid().
    if (!UserDefaults::isList(value))
        return {};
    const QVariantList components = value.toList();
    // A list of three components is refused even when each is in range, as is one like 0.2, 0.2,
    // 0.2, 1.5, which is not clamped on loading.
    if (components.size() != 4 || !std::all_of(components.cbegin(), components.cend(), isUnitComponent))
        return {};
    return colorFromComponentsArray(components);
}

// Every colour is written as four components within [0, 1], so each saved
// theme loads back whole; a colour without components saves as its default.
QVariantList themeComponents(int index)
{
    const QVariantList components = colorComponentsArray(colorSet().colors[std::size_t(index)]);
    // The range is not tested here because the clamp below brings stray values in. Finiteness must
    // be, since a NaN would pass through the clamp unchanged and the saved colour would be refused
    // on loading.
    const bool usable = components.size() == 4 && std::all_of(components.cbegin(), components.cend(), [](const QVariant &v) {
                            return UserDefaults::isNumber(v) && std::isfinite(v.toDouble());
                        });
    if (!usable)
        return colorComponentsArray(defaultColors()[std::size_t(index)]);
    QVariantList clamped;
    clamped.reserve(4);
    // A component of 1.2 is written as 1.0 and one of -0.1 as 0.0, which isUnitComponent() then
    // accepts on loading.
    for (const QVariant &v : components)
        clamped.append(std::clamp(v.toDouble(), 0.0, 1.0));
    return clamped;
}

// Alignment codes are 0 left, 1 right, 2 centre, 3 justified.
bool isAlignmentCode(const QVariant &v)
{
    if (!UserDefaults::isIntegral(v))
        return false;
    // Compared at 64 bits, before the caller narrows to int: 4294967296 would become 0 as a 32-bit
    // int and pass as left alignment, but here it is refused.
    const qint64 code = v.toLongLong();
    return code >= 0 && code <= 3;
}

} // namespace

// Builds a getter that returns a copy and a setter that goes through storeColor(). The Setter
// column exists because the preprocessor cannot capitalise the property name.
#define TP_ACCESSORS(name, Setter, def, note, post) \
    QColor InterfaceColors::name() { return colorSet().colors[name##Index]; } \
    void InterfaceColors::set##Setter(const QColor &color) { storeColor(name##Index, color); }
// Each row needs its two declarations in the class; a table row without them does not compile.
TP_INTERFACE_COLORS(TP_ACCESSORS)
#undef TP_ACCESSORS

bool InterfaceColors::showPrincipalMenuLabels()
{
    return colorSet().showPrincipalMenuLabels;
}

// Label visibility is not part of a theme: saving leaves it out and loading does not touch it.
// Only restoreDefaults() sets it back along with the colours.
void InterfaceColors::setShowPrincipalMenuLabels(bool show)
{
    colorSet().showPrincipalMenuLabels = show;
    NotificationCenter::defaultCenter().post(QString::fromUtf8(InterfaceColorNotification::labelsVisibility));
}

int InterfaceColors::sktechTitleTextFieldAlign()
{
    return colorSet().sktechTitleTextFieldAlign;
}

// Stores the code unchecked; the 0 to 3 range is enforced only on the loading path, so other
// callers must pass a valid code. It shares the sketches notification with the sketch colours.
void InterfaceColors::setSktechTitleTextFieldAlign(int alignment)
{
    colorSet().sktechTitleTextFieldAlign = alignment;
    NotificationCenter::defaultCenter().post(QString::fromUtf8(InterfaceColorNotification::sketches));
}

QString InterfaceColors::themeName()
{
    return colorSet().themeName;
}

// Changes the label of the current set only: no theme is loaded and nothing is posted.
void InterfaceColors::setThemeName(const QString &name)
{
    colorSet().themeName = name;
}

QStringList InterfaceColors::colorPropertyNames()
{
    QStringList names;
    names.reserve(colorCount);
    for (const ColorRow &row : colorRows)
        names.append(QString::fromLatin1(row.name));
    return names;
}

// Resets label visibility, alignment and theme name as well as the colours. With no announcement,
// what is already on screen keeps its old look until it is redrawn.
void InterfaceColors::restoreDefaults()
{
    colorSet().reset();
}

// Yields 52 entries: 50 colours, the alignment and the name. The name goes only into the
// dictionary; the set's own themeName stays as it was.
QVariantMap InterfaceColors::currentThemeDictionary(const QString &name)
{
    QVariantMap theme;
    for (int i = 0; i < colorCount; ++i)
        theme.insert(QString::fromLatin1(colorRows[std::size_t(i)].name), themeComponents(i));
    theme.insert(alignmentKey, colorSet().sktechTitleTextFieldAlign);
    theme.insert(themeNameKey, name);
    return theme;
}

// The name serves both as the key in the themes file and as the themeName entry inside the theme,
// and a stored theme with the same name is replaced. A failure leaves the live colours untouched.
bool InterfaceColors::saveCurrentThemeWithNameWithName(const QString &name, QString *error)
{
    return storeInterfaceTheme(name, currentThemeDictionary(name), error);
}

// Values are applied one by one, not as a whole, so a partial theme leaves a mix of new and
// earlier values, and an observer called midway still reads the earlier value of later keys. A
// complete theme posts 50 notifications: 49 for colours, as the popover background has none, and
// one for the alignment.
void InterfaceColors::loadThemeWithDictionary(const QVariantMap &theme)
{
    for (int i = 0; i < colorCount; ++i) {
        // The alignment sits between the sketch title colour and the sketch
        // buttons in declaration order, and observers see the keys in that order.
        if (i == sketchButtonsColorIndex) {
            // A missing key yields an invalid QVariant and a code such as 5 is out of range; in
            // both cases the current alignment stays.
            const QVariant alignment = theme.value(alignmentKey);
            if (isAlignmentCode(alignment))
                setSktechTitleTextFieldAlign(int(alignment.toLongLong()));
        }
        const QColor color = colorFromThemeValue(theme.value(QString::fromLatin1(colorRows[std::size_t(i)].name)));
        if (color.isValid())
            storeColor(i, color);
    }
    // The name is taken last and changes only if the theme holds a string for it; otherwise the
    // earlier name remains, even though colours may have changed.
    const QVariant name = theme.value(themeNameKey);
    if (UserDefaults::isString(name))
        setThemeName(name.toString());
}
