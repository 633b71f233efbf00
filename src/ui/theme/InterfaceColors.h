/*
 * Declares the notification names and the static accessors through which the application reads and
 * changes its interface colours. A getter returns the current value from one shared set; a setter
 * replaces it and, for nearly all values, posts one of the names below. Observers listen by name
 * and either take the colour from the notification or call the getter again. Themes move the whole
 * set at once, as a dictionary going out to a file or coming back in.
 */
#pragma once

#include "core/Notifications.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Names of the notifications that announce interface colour changes; observers
// must use exactly these strings. Colour-specific names carry the new colour
// (QVariant holding a QColor) as object, the shared ones carry none.
namespace InterfaceColorNotification {
// Taken from a constant shared with other code. It is later converted without a length, so the
// text behind it must end in a zero byte. The names are constexpr because the colour table that
// stores them is itself built at compile time.
inline constexpr const char *labelsVisibility = notificationUpdateLabelsVisibility.data();
// Shared by the nine sketch colours and the title alignment. An observer cannot tell which of them
// changed and has to read again all those it uses.
inline constexpr const char *sketches = "bxgunjhzrlbqCjrnedPmwRolutqlc692726400";
// Shared by the background, selection and label colours of the vertical menu, so loading a full
// theme posts it three times.
inline constexpr const char *verticalMenuRedraw = verticalMenuRedrawNotification437.data();
// Covers eight of the alarm table colours. The selection and separator colours are announced by
// alarmsSeparators instead, so a view that draws them all needs both names.
inline constexpr const char *alarmsTables = "notificationUpdateAlarmsTablesColorsd40983";
// Posted for the separator line colour and also for alarmTableSelectionColor, which the name does
// not suggest.
inline constexpr const char *alarmsSeparators = "notificationUpdateAlarmsSeparatorColors3405380";
// Shared by six world clock colours; the selection colour has its own name, and the popover
// background is not announced.
inline constexpr const char *worldClockInterface = "notificationUpdateWorldClockInterface43856983";
// Belongs to a single colour yet is posted without an object, so observers must call
// worldClockDifferencesSelectionColor() for the value.
inline constexpr const char *worldClockDifferencesSelection = "notificationUpdateWorldClockDifferencesSelectionColor";

// From here to the end of the namespace, the names posted by the colour setters each belong to one
// colour and carry it, so an observer can use the object without calling the getter.
inline constexpr const char *centerBackground = "interfaceChangeBackgroundColorNotification4115";
inline constexpr const char *leftPanel = "interfaceChangeLeftPanelColorNotification4116";
inline constexpr const char *rightPanel = "interfaceChangeRightPanelColorNotification4117";
inline constexpr const char *fadeLine = "interfaceCustomizePanelFadeLineColorr87439";
inline constexpr const char *borderedButtonBorder = "interfaceCustomizePanelBorderedButtonBorderColor4165";
inline constexpr const char *borderedButtonHoverText = "interfaceCustomizePanelBorderedButtonHoverTextColorfjhv";
inline constexpr const char *colorWellBorder = "interfaceCustomizePanelColorButtonBorderColor545";
inline constexpr const char *radioButtonBorder = "interfaceCustomizePanelRadioButtonBorderColor45654";
inline constexpr const char *radioButtonSelection = "interfaceCustomizePanelRadioButtonSelectioncolor9459";
inline constexpr const char *checkBoxBorder = "interfaceCustomizePanelCheckBoxBorderColor433";
inline constexpr const char *checkBoxMark = "interfaceCustomizePanelCheckBoxMarkColor24233";
inline constexpr const char *sliderActive = "intefaceCustomizePanelLiderActiveColor345987";
inline constexpr const char *sliderInactive = "interfaceCustomizePanelSliderInactiveColor4353";
// Object: the new alignment of the title labels (a number).
inline constexpr const char *titleLabelTextAlign = "interfaceTitleLabelTextAlignNotification41125";
// Posted by setTitleLabelColor(); the colour of the other text labels travels separately under
// textLabelsText.
inline constexpr const char *titleLabelText = "interfaceTitleLabelTextColorNotificatio412225";
// Begins with U+00ED; QString reads the literal as UTF-8.
inline constexpr const char *textLabelsText = "\xC3\xADnterfaceTextLabelsTextColorNotification4552";
inline constexpr const char *icons = "interfaceChangeIconsColorNotification4118";
inline constexpr const char *iconsSelection = "interfaceChangeIconsSelectionColorNotification4120";
inline constexpr const char *popupBackground = "interfaceCustomizePopupButtonBackgroundColor65";
// Announces popupSelectionColor: hover here and selection there mean the same colour.
inline constexpr const char *popupHover = "interfaceCustomizePopupButtonHoverColor6564";
inline constexpr const char *popupItemText = "interfaceCustomizePopupButtonTextItemColor565";
} // namespace InterfaceColorNotification

// The application-wide interface colour set. Never instantiated: every themed
// control reads the current value whenever it draws, and every setter posts
// its notification right after storing (no equality test, no coalescing), so
// observers redraw at once. Main thread only.
class InterfaceColors
{
public:
    // Deleted because there is no per-object state: the values live in one set inside the
    // implementation file, and all members are static.
    InterfaceColors() = delete;

    // False until set. It is not stored in themes, so switching themes leaves it as it is.
    static bool showPrincipalMenuLabels();
    static void setShowPrincipalMenuLabels(bool show);
    // The colour getters from here on return copies; changing the returned QColor has no effect
    // until it is handed to the setter.
    static QColor sketchLinesColor();
    // Colour setters store whatever they are given, without checking it. Only theme loading tests
    // its values first.
    static void setSketchLinesColor(const QColor &color);
    static QColor sketchSelectionColor();
    static void setSketchSelectionColor(const QColor &color);
    static QColor sketchShadowColor();
    static void setSketchShadowColor(const QColor &color);
    static QColor sketchLabelInfoColor();
    static void setSketchLabelInfoColor(const QColor &color);
    static QColor sketchArrowsColor();
    static void setSketchArrowsColor(const QColor &color);
    static QColor sketchArrowsHoverColor();
    static void setSketchArrowsHoverColor(const QColor &color);
    static QColor sketchTitleTextFieldColor();
    static void setSketchTitleTextFieldColor(const QColor &color);
    // One of the alignment codes 0 to 3, with 2, centre, as the default. The spelling of the name
    // matches the key used in theme dictionaries.
    static int sktechTitleTextFieldAlign();
    // Does not check the code, so pass only 0 to 3: a theme saved with another value would have
    // its alignment ignored on loading.
    static void setSktechTitleTextFieldAlign(int alignment);
    static QColor sketchButtonsColor();
    static void setSketchButtonsColor(const QColor &color);
    static QColor sketchButtonsHoverColor();
    static void setSketchButtonsHoverColor(const QColor &color);
    static QColor preferencesCenterBackground();
    static void setPreferencesCenterBackground(const QColor &color);
    static QColor preferencesLeftBackground();
    static void setPreferencesLeftBackground(const QColor &color);
    // Translucent by default, with an alpha of 0.4, while the left panel has the same grey at full
    // opacity.
    static QColor preferencesRightPanelsBackground();
    static void setPreferencesRightPanelsBackground(const QColor &color);
    static QColor panelsFadeLineColor();
    static void setPanelsFadeLineColor(const QColor &color);
    static QColor standardButtonsBorderColor();
    static void setStandardButtonsBorderColor(const QColor &color);
    static QColor standardButtonsHoverColor();
    static void setStandardButtonsHoverColor(const QColor &color);
    static QColor colorWellButtonBorderColor();
    static void setColorWellButtonBorderColor(const QColor &color);
    static QColor radioButtonBorderColor();
    static void setRadioButtonBorderColor(const QColor &color);
    static QColor radioButtonSelectionColor();
    static void setRadioButtonSelectionColor(const QColor &color);
    static QColor checkRadioButtonBorderColor();
    static void setCheckRadioButtonBorderColor(const QColor &color);
    static QColor checkRadioButtonMarkColor();
    static void setCheckRadioButtonMarkColor(const QColor &color);
    static QColor sliderActiveColor();
    static void setSliderActiveColor(const QColor &color);
    static QColor sliderInactiveColor();
    static void setSliderInactiveColor(const QColor &color);
    static QColor titleLabelColor();
    static void setTitleLabelColor(const QColor &color);
    // A single colour despite the plural name; its setter posts textLabelsText.
    static QColor allLabelsColors();
    static void setAllLabelsColors(const QColor &color);
    static QColor leftMenuIconColor();
    static void setLeftMenuIconColor(const QColor &color);
    static QColor leftMenuIconSelectionColor();
    static void setLeftMenuIconSelectionColor(const QColor &color);
    static QColor popupBackgroundColor();
    static void setPopupBackgroundColor(const QColor &color);
    static QColor popupSelectionColor();
    static void setPopupSelectionColor(const QColor &color);
    static QColor popupItemTextColor();
    static void setPopupItemTextColor(const QColor &color);
    static QColor verticalMenuBackgroundColor();
    static void setVerticalMenuBackgroundColor(const QColor &color);
    // Starts with the same value as worldClockDifferencesSelectionColor but is stored on its own,
    // so changing one leaves the other alone.
    static QColor verticalMenuSelectionColor();
    static void setVerticalMenuSelectionColor(const QColor &color);
    static QColor verticalMenuLabelsColor();
    static void setVerticalMenuLabelsColor(const QColor &color);
    static QColor alarmTableSelectionColor();
    static void setAlarmTableSelectionColor(const QColor &color);
    static QColor alarmTableInactiveAlarmLabelsColor();
    static void setAlarmTableInactiveAlarmLabelsColor(const QColor &color);
    static QColor alarmTableActiveAlarmLabelsColor();
    static void setAlarmTableActiveAlarmLabelsColor(const QColor &color);
    static QColor alarmTableIconBorderColor();
    static void setAlarmTableIconBorderColor(const QColor &color);
    static QColor alarmTableIconHandsColor();
    static void setAlarmTableIconHandsColor(const QColor &color);
    static QColor alarmTableTopAndBottomLinesColor();
    static void setAlarmTableTopAndBottomLinesColor(const QColor &color);
    static QColor alarmTableSeparatorLineColor();
    static void setAlarmTableSeparatorLineColor(const QColor &color);
    static QColor alarmAddEditRemoveButtonsColor();
    static void setAlarmAddEditRemoveButtonsColor(const QColor &color);
    static QColor alarmTableOnOffButtonBorderColor();
    static void setAlarmTableOnOffButtonBorderColor(const QColor &color);
    // Returns a colour, green by default, although the name ends in Button.
    static QColor alarmTableOnOffButtonCheckMarkButton();
    static void setAlarmTableOnOffButtonCheckMarkButton(const QColor &color);
    static QColor worldClockTopAndBotopmLinesColor();
    static void setWorldClockTopAndBotopmLinesColor(const QColor &color);
    static QColor worldClockAddAndSettingsAndOtherButtonsColor();
    static void setWorldClockAddAndSettingsAndOtherButtonsColor(const QColor &color);
    static QColor worldClockUtcTimeColor();
    static void setWorldClockUtcTimeColor(const QColor &color);
    static QColor worldClockDeleteInfoLabelColor();
    static void setWorldClockDeleteInfoLabelColor(const QColor &color);
    static QColor worldClockDifferencesSelectionColor();
    static void setWorldClockDifferencesSelectionColor(const QColor &color);
    static QColor worldClockDifferencesLabelsColor();
    static void setWorldClockDifferencesLabelsColor(const QColor &color);
    static QColor worldClockDifferencesLabelsValuesFromTableColor();
    static void setWorldClockDifferencesLabelsValuesFromTableColor(const QColor &color);
    // Its setter is the one colour setter that posts nothing.
    static QColor worldClockPopoverBackgroundColor();
    // A popover already on screen is not told of the change; the new colour shows when the value
    // is next read.
    static void setWorldClockPopoverBackgroundColor(const QColor &color);
    // The name last given to setThemeName() or found in a loaded theme, and Default at the start.
    // Changing colours afterwards does not alter it, so the current set may differ from the theme
    // of that name.
    static QString themeName();
    // Posts nothing, and saving under a new name does not call it; a caller that wants the saved
    // name to become the current one sets it here.
    static void setThemeName(const QString &name);

    // Theme dictionary keys of the colours, in the order themes visit them.
    static QStringList colorPropertyNames();

    // The current colours, the alignment and the given name as one theme
    // dictionary; what a save writes.
    static QVariantMap currentThemeDictionary(const QString &name);
    // Stores the current set under the name in the themes file; false (with a
    // reason) when the file could not be written. Posts nothing.
    static bool saveCurrentThemeWithNameWithName(const QString &name, QString *error = nullptr);
    // Applies each recognised, well-formed key and posts its notification
    // right after storing it; anything else leaves that value alone.
    static void loadThemeWithDictionary(const QVariantMap &theme);

    // Back to the built-in values without posting anything.
    static void restoreDefaults();
};
