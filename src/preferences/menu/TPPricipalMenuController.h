#pragma once

#include <QColor>
#include <QWidget>

#include <array>

class PrincipalMenuItem;
class TPAlarmsMenuItem;
class TPBreakTimeMenuItem;
class TPCustomizeMenuItem;
class TPSettingsMenuItem;
class TPWorldClockMenuItem;

// The principal menu: the five entries in a column (customise, alarms, world
// clock, break time, settings), coloured from the interface colour set. Every
// paint pushes the label switch and the current left-menu colours into all
// five, so a colour change shows at the next redraw; the colour notifications
// only ask for that redraw. The labels follow the interface setting from the
// first labels-visibility notification on.
class TPPricipalMenuController : public QWidget
{
    Q_OBJECT
public:
    explicit TPPricipalMenuController(QWidget *parent = nullptr);

    // Inset, on every side, of the rectangle in which an entry counts as
    // hovered; read by every entry whenever the pointer moves.
    static qreal insetTrackingAreaValue();
    static void setInsetTrackingAreaValue(qreal inset);

    bool showLabels() const { return m_showLabels; }
    void setShowLabels(bool show) { m_showLabels = show; }
    // Read from the interface colour set at every use.
    QColor color() const;
    QColor selectedColor() const;

    TPCustomizeMenuItem *customize() const { return m_customize; }
    TPAlarmsMenuItem *alarms() const { return m_alarms; }
    TPWorldClockMenuItem *worldClock() const { return m_worldClock; }
    TPBreakTimeMenuItem *breakTime() const { return m_breakTime; }
    TPSettingsMenuItem *settings() const { return m_settings; }
    // The five in menu order.
    std::array<PrincipalMenuItem *, 5> items() const;

    void resetProperties();
    void updateLabelsVisibility();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_showLabels = true;
    TPCustomizeMenuItem *m_customize;
    TPAlarmsMenuItem *m_alarms;
    TPWorldClockMenuItem *m_worldClock;
    TPBreakTimeMenuItem *m_breakTime;
    TPSettingsMenuItem *m_settings;
};
