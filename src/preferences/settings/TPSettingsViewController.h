#pragma once

#include "platform/Speaker.h"
#include "ui/controls/navigation/TPSettingsMenuView.h"

#include <QList>
#include <QWidget>

class ProgressIndicator;
class QAbstractButton;
class QStackedWidget;
class TPFilledView;
class TPPlayBtn;
class TPPopUpBorderedButton;
class TPRoundCheckBoxBotton;
class TPUnifiedTextField;
class TPUnifiedTextFieldInformative;

// The program settings page: start at login, taskbar entry, menu-bar items,
// labels, interface style, all workspaces and tips (General); the hourly
// spoken quote with its notification, voice and preview (Quotes); and the
// quiet hours (Quiet hours). A vertical menu on the left picks the tab.
// Every control shows its user default whenever the page comes into view
// and writes it at once when changed, taking effect in the running program;
// the page holds no model.
class TPSettingsViewController : public QWidget, public TPSettingsMenuViewDelegate, public SpeakerDelegate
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

    explicit TPSettingsViewController(QWidget *parent = nullptr);
    ~TPSettingsViewController() override;

    // Outlets.
    TPSettingsMenuView *verticalMenuView() const { return m_verticalMenuView; }
    QStackedWidget *settingsTabs() const { return m_settingsTabs; }
    ProgressIndicator *hideDockIconIndicatorSpinner() const { return m_hideDockIconIndicatorSpinner; }
    TPUnifiedTextField *hideDockIconLabel() const { return m_hideDockIconLabel; }
    QAbstractButton *showHideLabelsButton() const { return m_showHideLabelsButton; }
    TPFilledView *verticalMenuBackground() const { return m_verticalMenuBackground; }
    TPRoundCheckBoxBotton *generalHideDockIconButton() const { return m_generalHideDockIconButton; }
    TPRoundCheckBoxBotton *generalRunOnStartupButton() const { return m_generalRunOnStartupButton; }
    TPRoundCheckBoxBotton *genealShowAlarmsOnStaturBarButton() const { return m_genealShowAlarmsOnStaturBarButton; }
    TPRoundCheckBoxBotton *generalBlackAndWhiteIconButton() const { return m_generalBlackAndWhiteIconButton; }
    TPRoundCheckBoxBotton *generalShowTextUndeIconButton() const { return m_generalShowTextUndeIconButton; }
    TPPopUpBorderedButton *generalInterfaceStyle() const { return m_generalInterfaceStyle; }
    TPRoundCheckBoxBotton *generalKeepClockOnAllSpaces() const { return m_generalKeepClockOnAllSpaces; }
    TPRoundCheckBoxBotton *quotesEnableButton() const { return m_quotesEnableButton; }
    TPRoundCheckBoxBotton *quotesEnableNotificationsButton() const { return m_quotesEnableNotificationsButton; }
    TPPlayBtn *quotesPlayTestButton() const { return m_quotesPlayTestButton; }
    TPUnifiedTextFieldInformative *quotesMultilineLabelWithQuote() const { return m_quotesMultilineLabelWithQuote; }
    TPPopUpBorderedButton *voicePopUpButton() const { return m_voicePopUpButton; }
    TPRoundCheckBoxBotton *enableQuietHoursButton() const { return m_enableQuietHoursButton; }
    TPRoundCheckBoxBotton *quietHoursMixMorningButton() const { return m_quietHoursMixMorningButton; }
    TPRoundCheckBoxBotton *quietHoursMixDayButton() const { return m_quietHoursMixDayButton; }
    TPRoundCheckBoxBotton *quietHoursMixEveningButton() const { return m_quietHoursMixEveningButton; }
    TPRoundCheckBoxBotton *quietHoursMixNightButton() const { return m_quietHoursMixNightButton; }
    QWidget *quietHoursHContainer() const { return m_quietHoursHContainer; }
    TPRoundCheckBoxBotton *showInfoTipsButton() const { return m_showInfoTipsButton; }
    // Shown under the start-at-login switch when the desktop refused it.
    TPUnifiedTextField *runOnStartupMessage() const { return m_runOnStartupMessage; }

    // Actions; each takes the control that sent it.
    void HideDockIconAction(QAbstractButton *sender);
    void reactivateHideDockIconButton();
    void runOnStartupAction(QAbstractButton *sender);
    void showAlarmsOnStatusBarAction(QAbstractButton *sender);
    void blackAndWhiteStatusAction(QAbstractButton *sender);
    void showTextUnderIconsAction(QAbstractButton *sender);
    void applyAStyle(TPPopUpBorderedButton *sender);
    void updatePlaceOnAllSpaces(QAbstractButton *sender);
    void updateDidYouKnowState(QAbstractButton *sender);
    void setQuotesStateAction(QAbstractButton *sender);
    void setQuotesNotificationStateAction(QAbstractButton *sender);
    void selectAVoiceForQuotesAction(TPPopUpBorderedButton *sender);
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
    TPRoundCheckBoxBotton *getHourButtonWithTag(int tag) const;
    bool getStateForButtonWithTag(int tag) const;
    void setStateForButtonWithTag(int tag, bool state);
    void enableOrDisableAccesToAllButtonsWithState(bool enabled);
    void applyUserDefaultsStateToButtons();
    void quietHoursCeckStates();

    // Shows a new random quote and the play symbol.
    void showNewQuote();
    // Every time the page comes into view.
    void viewWillAppear();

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

    TPSettingsMenuView *m_verticalMenuView = nullptr;
    QStackedWidget *m_settingsTabs = nullptr;
    ProgressIndicator *m_hideDockIconIndicatorSpinner = nullptr;
    TPUnifiedTextField *m_hideDockIconLabel = nullptr;
    QAbstractButton *m_showHideLabelsButton = nullptr;
    TPFilledView *m_verticalMenuBackground = nullptr;
    TPRoundCheckBoxBotton *m_generalHideDockIconButton = nullptr;
    TPRoundCheckBoxBotton *m_generalRunOnStartupButton = nullptr;
    TPRoundCheckBoxBotton *m_genealShowAlarmsOnStaturBarButton = nullptr;
    TPRoundCheckBoxBotton *m_generalBlackAndWhiteIconButton = nullptr;
    TPRoundCheckBoxBotton *m_generalShowTextUndeIconButton = nullptr;
    TPPopUpBorderedButton *m_generalInterfaceStyle = nullptr;
    TPRoundCheckBoxBotton *m_generalKeepClockOnAllSpaces = nullptr;
    TPRoundCheckBoxBotton *m_quotesEnableButton = nullptr;
    TPRoundCheckBoxBotton *m_quotesEnableNotificationsButton = nullptr;
    TPPlayBtn *m_quotesPlayTestButton = nullptr;
    TPUnifiedTextFieldInformative *m_quotesMultilineLabelWithQuote = nullptr;
    TPPopUpBorderedButton *m_voicePopUpButton = nullptr;
    TPRoundCheckBoxBotton *m_enableQuietHoursButton = nullptr;
    TPRoundCheckBoxBotton *m_quietHoursMixMorningButton = nullptr;
    TPRoundCheckBoxBotton *m_quietHoursMixDayButton = nullptr;
    TPRoundCheckBoxBotton *m_quietHoursMixEveningButton = nullptr;
    TPRoundCheckBoxBotton *m_quietHoursMixNightButton = nullptr;
    QWidget *m_quietHoursHContainer = nullptr;
    TPRoundCheckBoxBotton *m_showInfoTipsButton = nullptr;
    TPUnifiedTextField *m_runOnStartupMessage = nullptr;
};
