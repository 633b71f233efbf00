/*
 * Ties each named colour action to a getter and a setter of InterfaceColors, in one constant table
 * grouped by page. all(), perform() and elementTitles() walk that table, so a row added to it
 * reaches them without further code. perform() finds an action by name, while the wells of the
 * pages call the same setter pointers directly. changeAlingnment() stands apart: it uses no table
 * row and only posts a notification.
 */
#include "preferences/interface/InterfaceColorActions.h"

#include "platform/NotificationCenter.h"
#include "ui/theme/InterfaceColors.h"

using C = InterfaceColors;

namespace {

// The sketch selection well also colours the selection's shadow: one pick,
// two stores, two announcements.
void applySketchSelection(const QColor &color)
{
    // The table row pairs this function with the getter of the selection colour alone, so the well
    // never shows the shadow's own value. The shadow has no row of its own.
    C::setSketchSelectionColor(color);
    C::setSketchShadowColor(color);
}

// Rows are filled by position, so their values must follow the order of the Action fields: name,
// caption, getter, setter. Both functions are plain pointers, so any function of the same
// signature fits, as applySketchSelection does. The compiler cannot tell one colour from another:
// a getter paired with a different colour's setter would build, and the well would start from one
// colour and change the other.
QList<InterfaceColorActions::Page> makePages()
{
    // The order here sets the menu row and the stack index: "Popovers" is 0 and "World Clock Diff"
    // is 7. The action names are keys, matched letter for letter by perform() and by the pages'
    // well(), so a changed spelling must be changed for every caller as well. Titles and page
    // names are read as Latin-1 but captions as UTF-8, so a title must keep to plain ASCII. Only
    // "Left controls" ends with true, which sets panelControls; the other pages keep the default
    // false.
    return {
        {"Popovers",
         "TPCustomPopupInterfaceController",
         {
             {"changePopupBackgroundColor", "Background", &C::popupBackgroundColor, &C::setPopupBackgroundColor},
             {"changePopupSelectionColor", "Selection", &C::popupSelectionColor, &C::setPopupSelectionColor},
             {"changePopupItemsTextColor", "Item text", &C::popupItemTextColor, &C::setPopupItemTextColor},
         }},
        {"Right menu & Vertical menu",
         "TPCustomRightPanelInterfaceController",
         {
             {"changeLeftMenuIconsColor", "Menu icons", &C::leftMenuIconColor, &C::setLeftMenuIconColor},
             {"changeLeftMenuSelectionColor", "Selected menu icon", &C::leftMenuIconSelectionColor,
              &C::setLeftMenuIconSelectionColor},
             {"changeVerticalMenuBackgroundColor", "Vertical menu background", &C::verticalMenuBackgroundColor,
              &C::setVerticalMenuBackgroundColor},
             {"changeVerticalMenuSelectionColor", "Vertical menu selection", &C::verticalMenuSelectionColor,
              &C::setVerticalMenuSelectionColor},
             {"changeVerticalMenuLabelsColor", "Vertical menu labels", &C::verticalMenuLabelsColor,
              &C::setVerticalMenuLabelsColor},
         }},
        {"Left controls",
         "TPCustomLeftPanelInterfaceController",
         {
             {"changeInterfaceCustomizePanelLine", "Fade lines", &C::panelsFadeLineColor, &C::setPanelsFadeLineColor},
             {"changeInterfaceCustomizeBorderedButtonBorerColor", "Button border", &C::standardButtonsBorderColor,
              &C::setStandardButtonsBorderColor},
             {"changeInterfaceCustomizeBorderedButtonTextHoverColor", "Button hover text",
              &C::standardButtonsHoverColor, &C::setStandardButtonsHoverColor},
             {"changeInterfaceCustomizePannelColorButtonBorderColor", "Colour well border",
              &C::colorWellButtonBorderColor, &C::setColorWellButtonBorderColor},
             {"changeInterfaceCustomizePanelRadioButtonBorderColor", "Radio button ring", &C::radioButtonBorderColor,
              &C::setRadioButtonBorderColor},
             {"changeInterfaceCustomizePanelRadioButtonSelectionColor", "Radio button dot",
              &C::radioButtonSelectionColor, &C::setRadioButtonSelectionColor},
             {"changeInterfaceCustomizePanelCheckButtonBorderColor", "Check box border",
              &C::checkRadioButtonBorderColor, &C::setCheckRadioButtonBorderColor},
             {"changeInterfaceCustomizePanelCheckButtonMarkColor", "Check box mark", &C::checkRadioButtonMarkColor,
              &C::setCheckRadioButtonMarkColor},
             {"changeInterfacePanelSliderActiveColor", "Slider, active part", &C::sliderActiveColor,
              &C::setSliderActiveColor},
             {"changeInterfacePanelSliderInactiveColor", "Slider, inactive part", &C::sliderInactiveColor,
              &C::setSliderInactiveColor},
             {"changeTitleLabelColor", "Titles", &C::titleLabelColor, &C::setTitleLabelColor},
             {"changeLabelsColor", "Labels", &C::allLabelsColors, &C::setAllLabelsColors},
         },
         true},
        {"Sketch",
         "TPCustomizeSkethInterfaceController",
         {
             {"changeSketchTitleTextColor", "Title", &C::sketchTitleTextFieldColor, &C::setSketchTitleTextFieldColor},
             {"changeSketchArrowsColor", "Arrows", &C::sketchArrowsColor, &C::setSketchArrowsColor},
             {"changeSketchArrowsHoverColor", "Arrows under the pointer", &C::sketchArrowsHoverColor,
              &C::setSketchArrowsHoverColor},
             {"changeSketchLinesColor", "Lines", &C::sketchLinesColor, &C::setSketchLinesColor},
             {"changeSketchSelectionColor", "Selection", &C::sketchSelectionColor, &applySketchSelection},
             {"changeSketchLabelInfoColor", "Info label", &C::sketchLabelInfoColor, &C::setSketchLabelInfoColor},
             {"changeStandardButtonTextColor", "Buttons", &C::sketchButtonsColor, &C::setSketchButtonsColor},
             {"changeStandardButtonTextHoverColor", "Buttons under the pointer", &C::sketchButtonsHoverColor,
              &C::setSketchButtonsHoverColor},
         }},
        {"Background",
         "TPCustomizeBackgroundInterfaceController",
         {
             {"changePreferencesBackgroundColor", "Window", &C::preferencesCenterBackground,
              &C::setPreferencesCenterBackground},
             {"changeLeftMenuBackgroundColor", "Left menu", &C::preferencesLeftBackground,
              &C::setPreferencesLeftBackground},
             {"changeRightMenuBackgroundColor", "Right panels", &C::preferencesRightPanelsBackground,
              &C::setPreferencesRightPanelsBackground},
         }},
        {"Alarms",
         "TPCustomAlarmInterfaceController",
         {
             {"cgangeAlarmTableSeceltioncolor", "Selected row", &C::alarmTableSelectionColor,
              &C::setAlarmTableSelectionColor},
             {"changeAlarmTableInactiveLabelsColor", "Switched-off alarm", &C::alarmTableInactiveAlarmLabelsColor,
              &C::setAlarmTableInactiveAlarmLabelsColor},
             {"changeAlarmTableActiveLabelsColor", "Switched-on alarm", &C::alarmTableActiveAlarmLabelsColor,
              &C::setAlarmTableActiveAlarmLabelsColor},
             {"changeAlarmTableIconBorderColor", "Clock icon", &C::alarmTableIconBorderColor,
              &C::setAlarmTableIconBorderColor},
             {"changeAlarmTableIconHandsColor", "Clock icon hands", &C::alarmTableIconHandsColor,
              &C::setAlarmTableIconHandsColor},
             {"changeAlarmTomAndBotomLinesColors", "Top and bottom lines", &C::alarmTableTopAndBottomLinesColor,
              &C::setAlarmTableTopAndBottomLinesColor},
             {"changeTableSeparatorLineColor", "Row separators", &C::alarmTableSeparatorLineColor,
              &C::setAlarmTableSeparatorLineColor},
             {"changeAlarmOnOffButtonBorderColor", "On/off border", &C::alarmTableOnOffButtonBorderColor,
              &C::setAlarmTableOnOffButtonBorderColor},
             {"changeAlarmOnOffButtonCheckMarkButton", "On/off mark", &C::alarmTableOnOffButtonCheckMarkButton,
              &C::setAlarmTableOnOffButtonCheckMarkButton},
             {"changeAddEditRemoveButtonsColor", "Add, edit and remove", &C::alarmAddEditRemoveButtonsColor,
              &C::setAlarmAddEditRemoveButtonsColor},
         }},
        {"World Clock",
         "TPCustomWorldClockInterfaceController",
         {
             {"changeTopAndBottomLineColor", "Lines", &C::worldClockTopAndBotopmLinesColor,
              &C::setWorldClockTopAndBotopmLinesColor},
             {"changeAddAndSettingsAndOtherButtonsColor", "Buttons", &C::worldClockAddAndSettingsAndOtherButtonsColor,
              &C::setWorldClockAddAndSettingsAndOtherButtonsColor},
             {"changeUtcTimeColor", "UTC time", &C::worldClockUtcTimeColor, &C::setWorldClockUtcTimeColor},
             {"changeDeleteInfoLabelColor", "Delete hint", &C::worldClockDeleteInfoLabelColor,
              &C::setWorldClockDeleteInfoLabelColor},
         }},
        {"World Clock Diff",
         "TPWorldClockDifferencesInterfaceController",
         {
             {"changeInfoLabelsColor", "Captions", &C::worldClockDifferencesLabelsColor,
              &C::setWorldClockDifferencesLabelsColor},
             {"changeValuesLabelsColor", "Values", &C::worldClockDifferencesLabelsValuesFromTableColor,
              &C::setWorldClockDifferencesLabelsValuesFromTableColor},
             {"changeSelectionColor", "Selected row", &C::worldClockDifferencesSelectionColor,
              &C::setWorldClockDifferencesSelectionColor},
         }},
    };
}

} // namespace

const QList<InterfaceColorActions::Page> &InterfaceColorActions::pages()
{
    // Built on the first call and kept until the program ends, so references to the pages and
    // their actions stay valid for callers that hold them. Being const, the table keeps its order,
    // on which the menu rows depend.
    static const QList<Page> table = makePages();
    return table;
}

// Joins the pages' lists into a new one that belongs to the caller: 48 actions, the three of
// "Popovers" first. The page an action came from cannot be told from the result.
QList<InterfaceColorActions::Action> InterfaceColorActions::all()
{
    QList<Action> actions;
    for (const Page &page : pages())
        actions += page.actions;
    return actions;
}

// Searches page by page and stops at the first match, so a name must be unique across all pages,
// not just within its own. The comparison is case-sensitive. For example, "changeUtcTimeColor"
// passes over six pages, matches in "World Clock" and calls setWorldClockUtcTimeColor.
bool InterfaceColorActions::perform(const QString &name, const QColor &color)
{
    for (const Page &page : pages()) {
        for (const Action &action : page.actions) {
            if (name == QLatin1String(action.name)) {
                // The colour is handed on as it came. The result true means that the action was
                // found and called, not that the colour differed from the one before.
                action.apply(color);
                return true;
            }
        }
    }
    // Reached only when no name matched; no setter has been called by then.
    return false;
}

// Takes the titles from the same list that the editor builds its pages from, so moving a page in
// the table moves its menu row with it.
QStringList InterfaceColorActions::elementTitles()
{
    QStringList titles;
    for (const Page &page : pages())
        titles << QString::fromLatin1(page.title);
    // The save page has no entry in pages(), so its title is added by hand. It must stay last,
    // because the editor adds that page to its stack after the colour pages.
    titles << QString::fromLatin1(saveTitle);
    return titles;
}

void InterfaceColorActions::changeAlingnment(int indexOfSelectedItem)
{
    // Posts an int, not the index itself: 1 stays 1, while 0, 2 and -1 (no choice) all become 0.
    // Since the value travels only with the notification, a listener that registers later does not
    // learn of it.
    NotificationCenter::defaultCenter().post(QString::fromLatin1(InterfaceColorNotification::titleLabelTextAlign),
                                             QVariant(indexOfSelectedItem == 1 ? 1 : 0));
}
