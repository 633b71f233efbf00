#pragma once

#include <QVariant>
#include <QWidget>

class AnalogHandsController;
class AnalogHoursHandsController;
class AnalogMinutesHandsController;
class AnalogSecondsHandsController;
class QStackedWidget;

// The analog "analogHands" tab: the hand-style grid beside a tab view without
// tabs whose items "nil" (shown first), "hours", "minutes" and "seconds" hold
// the hand pages. The part tab view names the hand with
// "notificationAnalogHandsPanelChangeSelection"; the tab listens for as long
// as it lives, also while hidden.
class AnalogHandsTabController : public QWidget
{
    Q_OBJECT
public:
    explicit AnalogHandsTabController(QWidget *parent = nullptr);

    // "hours" and "seconds" pick their page, any other string the minutes page;
    // an object that is not a string changes nothing.
    void changeToAnotherTab(const QVariant &object);

    void selectTabViewItemWithIdentifier(const QString &identifier);
    QString selectedIdentifier() const;
    QWidget *tabViewItem(const QString &identifier) const;

    AnalogHandsController *handsStylePage() const { return m_stylePage; }
    AnalogHoursHandsController *hoursPage() const { return m_hoursPage; }
    AnalogMinutesHandsController *minutesPage() const { return m_minutesPage; }
    AnalogSecondsHandsController *secondsPage() const { return m_secondsPage; }

private:
    AnalogHandsController *m_stylePage;
    QStackedWidget *m_tabView;
    AnalogHoursHandsController *m_hoursPage;
    AnalogMinutesHandsController *m_minutesPage;
    AnalogSecondsHandsController *m_secondsPage;
};
