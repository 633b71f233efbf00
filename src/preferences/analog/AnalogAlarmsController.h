#pragma once

#include <QWidget>

class RoundCheckBoxButton;
class RoundColorWell;
class UnifiedTextField;

// The analog alarm indicator's settings page: shown or not, and its colour.
// Each control writes its live setting at once (the setting posts the
// indicator's redraw and saves); showing the page only reads. With the
// indicator off its explanation hides and the colour greys.
class AnalogAlarmsController : public QWidget
{
    Q_OBJECT
public:
    explicit AnalogAlarmsController(QWidget *parent = nullptr);

    void showHideAlarmAction();
    void changeAlarmColorAction();

    RoundCheckBoxButton *showButton() const { return m_showButton; }
    RoundColorWell *color() const { return m_color; }
    UnifiedTextField *infoLabel() const { return m_infoLabel; }
    UnifiedTextField *colorLabel() const { return m_colorLabel; }

    QSize sizeHint() const override { return {860, 330}; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyShownState();

    RoundCheckBoxButton *m_showButton;
    RoundColorWell *m_color;
    UnifiedTextField *m_infoLabel;
    UnifiedTextField *m_colorLabel;
};
