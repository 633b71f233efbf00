#pragma once

#include <QWidget>

class QLabel;
class FilledView;
class LightButtonStandard;
class SwitchButton;

// The second welcome page: four start-up settings rise one after another from
// below the page, each a switch on a panel (start at login, taskbar entry,
// black and white icons, world clocks in the menu bar). Next appears once the
// last panel is in place; it sends the panels up and away in the same order
// and hands the window to the third page.
class WelcomeSecondViewController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int entryMs = 800;
    static constexpr int exitMs = 850;

    explicit WelcomeSecondViewController(QWidget *parent = nullptr);

    QLabel *preferencesTitleLabel() const { return m_preferencesTitleLabel; }
    FilledView *startupSettingsView() const { return m_panels[0]; }
    FilledView *dockIconSettigsView() const { return m_panels[1]; }
    FilledView *blackAndWhiteIconSettingsView() const { return m_panels[2]; }
    FilledView *worldClockSettingsView() const { return m_panels[3]; }
    LightButtonStandard *nextButton() const { return m_nextButton; }
    SwitchButton *launchOnStartupButton() const { return m_switches[0]; }
    SwitchButton *hideDockIconButton() const { return m_switches[1]; }
    SwitchButton *blackAndWhiteStatusIconButton() const { return m_switches[2]; }
    SwitchButton *placeWorldClockOnStatusItemButton() const { return m_switches[3]; }
    // Why start at login is not as the switch was turned; hidden while it is.
    QLabel *launchOnStartupMessage() const { return m_launchOnStartupMessage; }

    void nextButtonAction();
    void launchOnStartupAction();
    void hideDockIconAction();
    void useBlackAndWhiteIconAction();
    void placeWorldClockInStatusBarAction();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void viewWillAppear();
    void viewDidAppear();
    void movePanel(int index, int y, int ms, bool last);

    QLabel *m_preferencesTitleLabel;
    FilledView *m_panels[4];
    SwitchButton *m_switches[4];
    LightButtonStandard *m_nextButton;
    QLabel *m_launchOnStartupMessage;
    bool m_appeared = false;
    bool m_leaving = false;
};
