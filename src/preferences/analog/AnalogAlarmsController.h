#pragma once

#include <QWidget>

class TPRoundCheckBoxBotton;
class TPRoundColorWell;
class TPUnifiedTextField;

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

    TPRoundCheckBoxBotton *showButton() const { return m_showButton; }
    TPRoundColorWell *color() const { return m_color; }
    TPUnifiedTextField *infoLabel() const { return m_infoLabel; }
    TPUnifiedTextField *colorLabel() const { return m_colorLabel; }

    QSize sizeHint() const override { return {860, 330}; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyShownState();

    TPRoundCheckBoxBotton *m_showButton;
    TPRoundColorWell *m_color;
    TPUnifiedTextField *m_infoLabel;
    TPUnifiedTextField *m_colorLabel;
};
