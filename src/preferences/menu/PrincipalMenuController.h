#pragma once

#include <QColor>
#include <QWidget>

#include <array>

class PrincipalMenuItem;
class AlarmsMenuItem;
class BreakTimeMenuItem;
class CustomizeMenuItem;
class SettingsMenuItem;
class WorldClockMenuItem;

// The principal menu: the five entries in a column (customise, alarms, world
// clock, break time, settings), coloured from the interface colour set. Every
// paint pushes the label switch and the current left-menu colours into all
// five, so a colour change shows at the next redraw; the colour notifications
// only ask for that redraw. The labels follow the interface setting from the
// first labels-visibility notification on.
class PrincipalMenuController : public QWidget
{
    Q_OBJECT
public:
    explicit PrincipalMenuController(QWidget *parent = nullptr);

    // Inset, on every side, of the rectangle in which an entry counts as
    // hovered; read by every entry whenever the pointer moves.
    static qreal insetTrackingAreaValue();
    static void setInsetTrackingAreaValue(qreal inset);

    bool showLabels() const { return m_showLabels; }
    void setShowLabels(bool show) { m_showLabels = show; }
    // Read from the interface colour set at every use.
    QColor color() const;
    QColor selectedColor() const;

    CustomizeMenuItem *customize() const { return m_customize; }
    AlarmsMenuItem *alarms() const { return m_alarms; }
    WorldClockMenuItem *worldClock() const { return m_worldClock; }
    BreakTimeMenuItem *breakTime() const { return m_breakTime; }
    SettingsMenuItem *settings() const { return m_settings; }
    // The five in menu order.
    std::array<PrincipalMenuItem *, 5> items() const;

    void resetProperties();
    void updateLabelsVisibility();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_showLabels = true;
    CustomizeMenuItem *m_customize;
    AlarmsMenuItem *m_alarms;
    WorldClockMenuItem *m_worldClock;
    BreakTimeMenuItem *m_breakTime;
    SettingsMenuItem *m_settings;
};
