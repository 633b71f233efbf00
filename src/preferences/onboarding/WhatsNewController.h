#pragma once

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QKeyEvent;
class QLabel;
class QUrl;
class QStackedWidget;
class SwitchButton;
class TabsPageControlView;

// The content of the what's-new window: introduction pages turned with the
// previous and next buttons, the page dots or the arrow keys; five switches
// for the start-up and menu-bar settings (read again each time the view
// appears, written the moment they change); buttons to the maker's other
// products; Skip and Get started, which fade the window out, close it and
// open the status menu under the menu-bar icon.
//
// The arrow keys are watched only while the view is shown and only for its
// own window: the watch is removed when the window hides or the view goes.
class WhatsNewController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int fadeOutMs = 600;

    explicit WhatsNewController(QWidget *parent = nullptr);
    ~WhatsNewController() override;

    QStackedWidget *tabs() const { return m_tabs; }
    TabsPageControlView *pageController() const { return m_pageController; }
    QAbstractButton *previousButton() const { return m_previousButton; }
    QAbstractButton *nextButton() const { return m_nextButton; }
    SwitchButton *loaunchOnStartupButton() const { return m_launchOnStartup; }
    SwitchButton *hideDockIconButton() const { return m_hideDockIcon; }
    SwitchButton *useBlackAndWhiteStatusIconsButton() const { return m_blackAndWhite; }
    SwitchButton *placeAlarmsOnStatusBarButton() const { return m_alarms; }
    SwitchButton *placeWorldClockOnStatusBarButton() const { return m_worldClock; }
    QAbstractButton *skipButton() const { return m_skipButton; }
    QAbstractButton *getStartedButton() const { return m_getStartedButton; }
    QAbstractButton *netwardenButton() const { return m_netwarden; }
    QAbstractButton *veilorButton() const { return m_veilor; }
    QAbstractButton *gaugelyButton() const { return m_gaugely; }
    QLabel *heading() const { return m_heading; }
    QLabel *introLabel() const { return m_introLabel; }
    // Why start at login is not as its switch was turned; hidden while it is.
    QLabel *launchOnStartupMessage() const { return m_launchOnStartupMessage; }
    // That no web browser opened a product's page, with its address.
    QLabel *linkNoteLabel() const { return m_linkNoteLabel; }

    bool keyMonitorInstalled() const { return m_keyMonitorInstalled; }
    // Key watches of all what's-new views together.
    static int installedKeyMonitors();

    void keyDown(QKeyEvent *event);

    void launchOnStartupAction();
    void hideDockIconAction();
    void useBlackAndWhiteIconAction();
    void showAlarmsOnStatusBarAction();
    void placeWorldClockInStatusBarAction();
    void moreAboutNetwarden();
    void moreAboutVeilor();
    void moreAboutGaugely();
    void skipAction();
    void getStartedAction();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void viewWillAppear();
    void openLink(const QUrl &url);
    void installKeyMonitor();
    void removeKeyMonitor();
    void closeWindow();
    // Says where the program's items are: the tray or the strip.
    static QString introText(bool itemsInTray);
    QWidget *makeIntroPage();
    QWidget *makeFeaturesPage();
    QWidget *makeSettingsPage();
    QWidget *makeProductsPage();

    QStackedWidget *m_tabs;
    TabsPageControlView *m_pageController;
    QAbstractButton *m_previousButton;
    QAbstractButton *m_nextButton;
    SwitchButton *m_launchOnStartup = nullptr;
    SwitchButton *m_hideDockIcon = nullptr;
    SwitchButton *m_blackAndWhite = nullptr;
    SwitchButton *m_alarms = nullptr;
    SwitchButton *m_worldClock = nullptr;
    QAbstractButton *m_skipButton;
    QAbstractButton *m_getStartedButton;
    QAbstractButton *m_netwarden = nullptr;
    QAbstractButton *m_veilor = nullptr;
    QAbstractButton *m_gaugely = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_introLabel = nullptr;
    QLabel *m_launchOnStartupMessage = nullptr;
    QLabel *m_linkNoteLabel = nullptr;
    bool m_keyMonitorInstalled = false;
    bool m_closing = false;
    // A key press that nobody takes travels up the parents, past the filter
    // again; the press already acted on is remembered so it turns one page.
    const QEvent *m_lastKey = nullptr;
    QPointer<QWidget> m_lastKeyReceiver;
};
