#pragma once

#include "platform/Speaker.h"
#include "ui/controls/navigation/SettingsMenuView.h"

#include <QList>
#include <QWidget>

class ProgressIndicator;
class QAbstractButton;
class QStackedWidget;
class FilledView;
class PlayButton;
class PopUpBorderedButton;
class RoundCheckBoxButton;
class UnifiedTextField;
class UnifiedTextFieldInformative;

// The program settings page: start at login, taskbar entry, menu-bar items,
// labels, interface style, all workspaces and tips (General); the hourly
// spoken quote with its notification, voice and preview (Quotes); and the
// quiet hours (Quiet hours). A vertical menu on the left picks the tab.
// Every control shows its user default whenever the page comes into view
// and writes it at once when changed, taking effect in the running program;
// the page holds no model.
class SettingsViewController : public QWidget, public SettingsMenuViewDelegate, public SpeakerDelegate
{
    Q_OBJECT
public:
    // Tag of the quiet-hours caption that is greyed with the hour boxes.
    static constexpr int captionTag = 100;
    static constexpr int dockSwitchPauseMsec = 800;
    static QList<int> morningHours() { return {5, 6, 7, 8, 9, 10}; }
    static QList<int> dayHours() { return {11, 12, 13, 14, 15, 16}; }
    static QList<int> eveningHours() { return {17, 18, 19, 20, 21, 22}; }
    static QList<int> nightHours() { return {23, 0, 1, 2, 3, 4}; }

    explicit SettingsViewController(QWidget *parent = nullptr);
    ~SettingsViewController() override;

    // Outlets.
    SettingsMenuView *verticalMenuView() const { return m_verticalMenuView; }
    QStackedWidget *settingsTabs() const { return m_settingsTabs; }
    ProgressIndicator *hideDockIconIndicatorSpinner() const { return m_hideDockIconIndicatorSpinner; }
    UnifiedTextField *hideDockIconLabel() const { return m_hideDockIconLabel; }
    QAbstractButton *showHideLabelsButton() const { return m_showHideLabelsButton; }
    FilledView *verticalMenuBackground() const { return m_verticalMenuBackground; }
    RoundCheckBoxButton *generalHideDockIconButton() const { return m_generalHideDockIconButton; }
    RoundCheckBoxButton *generalRunOnStartupButton() const { return m_generalRunOnStartupButton; }
    RoundCheckBoxButton *genealShowAlarmsOnStaturBarButton() const { return m_genealShowAlarmsOnStaturBarButton; }
    RoundCheckBoxButton *generalBlackAndWhiteIconButton() const { return m_generalBlackAndWhiteIconButton; }
    RoundCheckBoxButton *generalShowTextUndeIconButton() const { return m_generalShowTextUndeIconButton; }
    PopUpBorderedButton *generalInterfaceStyle() const { return m_generalInterfaceStyle; }
    RoundCheckBoxButton *generalKeepClockOnAllSpaces() const { return m_generalKeepClockOnAllSpaces; }
    RoundCheckBoxButton *quotesEnableButton() const { return m_quotesEnableButton; }
    RoundCheckBoxButton *quotesEnableNotificationsButton() const { return m_quotesEnableNotificationsButton; }
    PlayButton *quotesPlayTestButton() const { return m_quotesPlayTestButton; }
    UnifiedTextFieldInformative *quotesMultilineLabelWithQuote() const { return m_quotesMultilineLabelWithQuote; }
    PopUpBorderedButton *voicePopUpButton() const { return m_voicePopUpButton; }
    RoundCheckBoxButton *enableQuietHoursButton() const { return m_enableQuietHoursButton; }
    RoundCheckBoxButton *quietHoursMixMorningButton() const { return m_quietHoursMixMorningButton; }
    RoundCheckBoxButton *quietHoursMixDayButton() const { return m_quietHoursMixDayButton; }
    RoundCheckBoxButton *quietHoursMixEveningButton() const { return m_quietHoursMixEveningButton; }
    RoundCheckBoxButton *quietHoursMixNightButton() const { return m_quietHoursMixNightButton; }
    QWidget *quietHoursHContainer() const { return m_quietHoursHContainer; }
    RoundCheckBoxButton *showInfoTipsButton() const { return m_showInfoTipsButton; }
    // Shown under the start-at-login switch when the desktop refused it.
    UnifiedTextField *runOnStartupMessage() const { return m_runOnStartupMessage; }

    // Actions; each takes the control that sent it.
    void HideDockIconAction(QAbstractButton *sender);
    void reactivateHideDockIconButton();
    void runOnStartupAction(QAbstractButton *sender);
    void showAlarmsOnStatusBarAction(QAbstractButton *sender);
    void blackAndWhiteStatusAction(QAbstractButton *sender);
    void showTextUnderIconsAction(QAbstractButton *sender);
    void applyAStyle(PopUpBorderedButton *sender);
    void updatePlaceOnAllSpaces(QAbstractButton *sender);
    void updateDidYouKnowState(QAbstractButton *sender);
    void setQuotesStateAction(QAbstractButton *sender);
    void setQuotesNotificationStateAction(QAbstractButton *sender);
    void selectAVoiceForQuotesAction(PopUpBorderedButton *sender);
    void playARandomQuoteAction();
    void quiteHoursStateAction(QAbstractButton *sender);
    void quitHoursMornigSwitchAction(QAbstractButton *sender);
    void quietHoursDaySwitchStateAction(QAbstractButton *sender);
    void quiteHoursEveningSwitchStateAction(QAbstractButton *sender);
    void quiteHoursNightSwitchStateAction(QAbstractButton *sender);
    void quietHoursChangeSomeDate(QAbstractButton *sender);
    void showHelp();

    // Quiet hours.
    // The hour box with the tag; null when the container has none.
    RoundCheckBoxButton *getHourButtonWithTag(int tag) const;
    bool getStateForButtonWithTag(int tag) const;
    void setStateForButtonWithTag(int tag, bool state);
    void enableOrDisableAccesToAllButtonsWithState(bool enabled);
    void applyUserDefaultsStateToButtons();
    void quietHoursCeckStates();

    // Shows a new random quote and the play symbol.
    void showNewQuote();
    // Every time the page comes into view.
    void viewWillAppear();
    // The interface styles the themes file holds, the chosen one shown.
    void listInterfaceStyles();

    void menuDidSelectNewItemWithIndexOfItem(int index) override;
    void speakerWithController(Speaker *speaker, bool finished) override;
    void speechSynthesizer(int location, int length, const QString &text) override;

    // The tag a view carries; -1 when it has none.
    static int tagOf(const QWidget *view);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *makeGeneralTab();
    QWidget *makeQuotesTab();
    QWidget *makeQuietHoursTab();
    void groupSwitch(const QList<int> &hours, QAbstractButton *sender);
    void updateVerticalMenuBgColorWithNotification();
    void applyLabelsColorToHourBoxes();

    SettingsMenuView *m_verticalMenuView = nullptr;
    QStackedWidget *m_settingsTabs = nullptr;
    ProgressIndicator *m_hideDockIconIndicatorSpinner = nullptr;
    UnifiedTextField *m_hideDockIconLabel = nullptr;
    QAbstractButton *m_showHideLabelsButton = nullptr;
    FilledView *m_verticalMenuBackground = nullptr;
    RoundCheckBoxButton *m_generalHideDockIconButton = nullptr;
    RoundCheckBoxButton *m_generalRunOnStartupButton = nullptr;
    RoundCheckBoxButton *m_genealShowAlarmsOnStaturBarButton = nullptr;
    RoundCheckBoxButton *m_generalBlackAndWhiteIconButton = nullptr;
    RoundCheckBoxButton *m_generalShowTextUndeIconButton = nullptr;
    PopUpBorderedButton *m_generalInterfaceStyle = nullptr;
    RoundCheckBoxButton *m_generalKeepClockOnAllSpaces = nullptr;
    RoundCheckBoxButton *m_quotesEnableButton = nullptr;
    RoundCheckBoxButton *m_quotesEnableNotificationsButton = nullptr;
    PlayButton *m_quotesPlayTestButton = nullptr;
    UnifiedTextFieldInformative *m_quotesMultilineLabelWithQuote = nullptr;
    PopUpBorderedButton *m_voicePopUpButton = nullptr;
    RoundCheckBoxButton *m_enableQuietHoursButton = nullptr;
    RoundCheckBoxButton *m_quietHoursMixMorningButton = nullptr;
    RoundCheckBoxButton *m_quietHoursMixDayButton = nullptr;
    RoundCheckBoxButton *m_quietHoursMixEveningButton = nullptr;
    RoundCheckBoxButton *m_quietHoursMixNightButton = nullptr;
    QWidget *m_quietHoursHContainer = nullptr;
    RoundCheckBoxButton *m_showInfoTipsButton = nullptr;
    UnifiedTextField *m_runOnStartupMessage = nullptr;
};
