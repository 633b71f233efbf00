#pragma once

#include <QAbstractButton>
#include <QColor>

// An on/off switch: a rounded track with a round knob that sits right while
// on, the track then in the style's selection colour, else in its rings'
// colour, each inked to read on the ground beneath. Clicks and the space key
// toggle it; a state set from code sends no click.
class SwitchButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit SwitchButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // The ground the switch stands on, for a focus mark that reads there;
    // none is the preferences window's main area.
    void setFocusGround(const QColor &ground);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_focusGround;
};
