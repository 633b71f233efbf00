#pragma once

#include <QWidget>

class QLabel;
class TPFilledView;
class TPLightButtonStandard;
class TPSwitchButton;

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
    TPFilledView *startupSettingsView() const { return m_panels[0]; }
    TPFilledView *dockIconSettigsView() const { return m_panels[1]; }
    TPFilledView *blackAndWhiteIconSettingsView() const { return m_panels[2]; }
    TPFilledView *worldClockSettingsView() const { return m_panels[3]; }
    TPLightButtonStandard *nextButton() const { return m_nextButton; }
    TPSwitchButton *launchOnStartupButton() const { return m_switches[0]; }
    TPSwitchButton *hideDockIconButton() const { return m_switches[1]; }
    TPSwitchButton *blackAndWhiteStatusIconButton() const { return m_switches[2]; }
    TPSwitchButton *placeWorldClockOnStatusItemButton() const { return m_switches[3]; }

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
    TPFilledView *m_panels[4];
    TPSwitchButton *m_switches[4];
    TPLightButtonStandard *m_nextButton;
    bool m_appeared = false;
    bool m_leaving = false;
};
