#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class AlarmCustomSoundTable;
class CircleStepper;
class FilledView;
class FirstAlarmView;
class NavigationButton;
class SecondAlarmView;
class TabbedSlider;
class ThirdAlarmView;

// The alarm editor: a small window beside the preferences window that makes
// a new alarm or changes one in three sliding pages (when and what, how it
// alerts, overview and stop), with the alarm's hour and minute on two dials
// that stay on every page. It edits intermediateAlarm; "Set" on the last
// page stores the record and only then closes the window, so closing it any
// other way discards the edit, and a save the database refuses leaves the
// editor open as it was, with a message, for Set to be pressed again.
// Entry errors show on one line and shake it; Next and Set wait until it is
// gone.
class AlarmWindowController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int tabWidth = 389;
    static constexpr int slideMilliseconds = 560;
    static constexpr int pagesTop = 130;
    static constexpr int windowHeight = 450;

    // The storyboard's identifier of the editor's scene.
    static constexpr const char *sceneIdentifier = "alarmEditor";

    // Opens the editor for isEditingAlarm / editingAlarmUuid centred over the
    // preferences window, unless one is open already; returns it. It is made
    // by the storyboard's scene (the preferences window its owner) where
    // there is one; null when that scene makes something else.
    static AlarmWindowController *open(QWidget *preferencesWindow);

    explicit AlarmWindowController(QWidget *preferencesWindow = nullptr);
    ~AlarmWindowController() override;

    FilledView *alarmWindowBackgroundFilledView() const { return m_background; }
    TabbedSlider *bottomTabs() const { return m_bottomTabs; }
    NavigationButton *nextButton() const { return m_next; }
    NavigationButton *previousButton() const { return m_previous; }
    FirstAlarmView *view1() const { return m_view1; }
    SecondAlarmView *view2() const { return m_view2; }
    ThirdAlarmView *view3() const { return m_view3; }
    CircleStepper *alarmTimeHourStepper() const { return m_hour; }
    CircleStepper *alarmTimeMinuteStepper() const { return m_minute; }
    QLabel *timeErrorLabel() const { return m_error; }
    AlarmCustomSoundTable *soundTable() const { return m_soundTable; }
    int currentPage() const;
    bool isSliding() const;
    int alarmHour() const;
    int alarmMinute() const;
    // The error line's text when it shows; empty when it is hidden.
    QString errorText() const;

    void selectNextTab();
    void selectPreviousTab();
    void checkForLogicalErrors();
    void updateOverviewInformations();
    // The summary's picture: the picker's, or the drawn clock at the alarm's
    // time when there is none.
    void updateOverviewPicture();
    void setANewAlarmAction();
    void initValues();
    void initValuesFromAuxObject();
    void seClockTime();

    // Where a commit that failed is told (over the editor, which stays open);
    // by default the program's alert.
    static void setCommitErrorPresenter(std::function<void(QWidget *, const QString &)> present);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void viewDidAppear();
    void viewWillDisappear();
    void updateHourAlarmTimeHourAction();
    void updateMinuteAlarmTimeMinuteAction();
    void showError(const QString &message);
    // The window's ground and the inks on it, from the style as it is now.
    void applyStyle();
    void applyReadableTexts(const QColor &under);
    void slide(QWidget *leaving, QWidget *arriving, bool forward);

    QPointer<QWidget> m_preferences;
    FilledView *m_background;
    QWidget *m_pages;
    FirstAlarmView *m_view1;
    SecondAlarmView *m_view2;
    ThirdAlarmView *m_view3;
    CircleStepper *m_hour;
    CircleStepper *m_minute;
    QLabel *m_colon;
    QLabel *m_error;
    TabbedSlider *m_bottomTabs;
    NavigationButton *m_previous;
    NavigationButton *m_next;
    AlarmCustomSoundTable *m_soundTable;
    class QParallelAnimationGroup *m_slide = nullptr;
    bool m_appeared = false;
    bool m_disappeared = false;
};
