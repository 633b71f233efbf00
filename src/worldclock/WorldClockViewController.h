#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class ClockCollection;
class Popover;
class QLabel;
class QScrollArea;
class QTimer;
class AddButton;
class BottomTableFadeLine;
class FilledView;
class ListButton;
class SampleTextButton;
class TopTableFadeLine;

// The world-clock page of the preferences window: the grid of world clocks
// in a scroll view between two fade lines, the current UTC time ticking ten
// times a second, a plus button (and a first-clock button on the placeholder
// shown while there is no clock), a time-converter button, a settings button
// with its popover, and the message the grid shows while a clock is dragged
// out of it.
//
// While the page shows, the faces keep their hands current, the UTC line
// ticks and "wrldClockNotificationRedrawAllClocks" redraws the faces; hidden,
// nothing of this runs. The add-clock view, the time converter and the
// settings page belong to other parts of the program and come in through the
// hooks below; an unset hook does nothing.
class WorldClockViewController : public QWidget
{
    Q_OBJECT
public:
    explicit WorldClockViewController(QWidget *parent = nullptr);
    ~WorldClockViewController() override;

    // Fits the main area of the preferences window.
    QSize sizeHint() const override { return {900, 640}; }

    // Object names of the slid-in views: while a direct child carries the
    // name, the matching button does nothing.
    static constexpr const char *addClockViewName = "searchForACity";
    static constexpr const char *converterViewName = "wcDiffCont";

    // Opens the add-clock view (plus button, first-clock button and
    // "openAddANewWorldClockInterfaceNotificationvj").
    static void setOpenAddClock(std::function<void(WorldClockViewController *page)> open);
    // Opens the time converter over the page.
    static void setOpenTimeConverter(std::function<void(WorldClockViewController *page)> open);
    // Makes the content of the settings popover, once.
    static void setSettingsPageMaker(std::function<QWidget *()> make);

    ClockCollection *worldClockCollection() const { return m_grid; }
    QScrollArea *scroller() const { return m_scroller; }
    QLabel *deleteLabel() const { return m_deleteLabel; }
    FilledView *noWorldClocksAdded() const { return m_noClocks; }
    SampleTextButton *addFirstClockButton() const { return m_addFirst; }
    TopTableFadeLine *topLine() const { return m_topLine; }
    BottomTableFadeLine *bottomLine() const { return m_bottomLine; }
    AddButton *addButton() const { return m_addButton; }
    ListButton *settingsButton() const { return m_settingsButton; }
    SampleTextButton *worldClockDifferencesButton() const { return m_differencesButton; }
    QLabel *utcTimeLabel() const { return m_utcTimeLabel; }
    Popover *settingsClockPopover() const { return m_settingsPopover; }
    QTimer *updateUTCTimer() const { return m_utcTimer; }

    // "UTC Time: HH:MM".
    static QString utcTimeText();

    void addNewClockAction();
    void settingWorldClockAction();
    void showWorldClockDifferencesAction();
    void colectionDidChange();
    void redrawClocks();
    void updateWorldClockColors();
    void updateUTCTimeValue();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placePlaceholder();

    QScrollArea *m_scroller;
    ClockCollection *m_grid;
    QLabel *m_deleteLabel;
    FilledView *m_noClocks;
    QLabel *m_noClocksText;
    SampleTextButton *m_addFirst;
    TopTableFadeLine *m_topLine;
    BottomTableFadeLine *m_bottomLine;
    AddButton *m_addButton;
    ListButton *m_settingsButton;
    SampleTextButton *m_differencesButton;
    QLabel *m_utcTimeLabel;
    Popover *m_settingsPopover = nullptr;
    QTimer *m_utcTimer;
};
