#pragma once

#include <QWidget>

class QAbstractButton;
class PopUpBorderedButton;
class RadioButton;
class RoundCheckBoxButton;

// The world-clock settings page, shown in a popover from the world-clock
// page: the face style of the world clocks, the day/night indicator as text
// or icon, the 24-hour format and the world-clock menu-bar item. Every
// control shows its user default whenever the page comes into view and
// writes it at once when changed; the world-clock display globals follow at
// once, and the style and indicator ask every world clock to redraw. The
// menu-bar item follows its switch at once, or, when the page is shown in a
// popover, as the popover closes.
class WorldClockPreferencesController : public QWidget
{
    Q_OBJECT
public:
    // The user-defaults keys, as stored.
    static QString kDayNightIndicatorWorldClock() { return QStringLiteral("dayNightIndicatorWorldClock"); }
    static QString kClockStyleForWorldClock() { return QStringLiteral("clockStyleForWorldClock"); }
    static QString kUse24HoursFormatForWorldClock() { return QStringLiteral("use24HourFormatForWorldClock"); }
    static QString kPlaceWorldClockOnStatusBar() { return QStringLiteral("PlaceWorldClockOnStatusBar"); }

    // The pop-up's choices, in stored index order.
    static QStringList styleTitles() { return {QStringLiteral("Default"), QStringLiteral("Clean"), QStringLiteral("Flat")}; }

    explicit WorldClockPreferencesController(QWidget *parent = nullptr);

    PopUpBorderedButton *clockStyle() const { return m_clockStyle; }
    // Tag 0.
    RadioButton *dayNightIndicatorString() const { return m_dayNightIndicatorString; }
    // Tag 1.
    RadioButton *dayNightIndicatorIcon() const { return m_dayNightIndicatorIcon; }
    RoundCheckBoxButton *use24HoursTimeFormatButton() const { return m_use24HoursTimeFormatButton; }
    RoundCheckBoxButton *placeWorldClockOnStatusBar() const { return m_placeWorldClockOnStatusBar; }

    // Every time the page comes into view.
    void viewWillAppear();

    // Actions; each takes the control that sent it.
    void changeClockStyleAction(PopUpBorderedButton *sender);
    void changeDayNightIndicatorAction(QAbstractButton *sender);
    void changeTimeFormatAction(QAbstractButton *sender);
    void placeWorldClockOnStatusBarAction(QAbstractButton *sender);

    // The tag a control carries; -1 when it has none.
    static int tagOf(const QObject *control);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Adds or takes away the world-clock item as the stored setting says.
    void placeStatusItem();

    PopUpBorderedButton *m_clockStyle;
    RadioButton *m_dayNightIndicatorString;
    RadioButton *m_dayNightIndicatorIcon;
    RoundCheckBoxButton *m_use24HoursTimeFormatButton;
    RoundCheckBoxButton *m_placeWorldClockOnStatusBar;
    bool m_statusItemPending = false;
};
