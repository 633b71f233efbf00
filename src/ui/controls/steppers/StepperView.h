#pragma once

#include <QColor>
#include <QWidget>

class StepperViewButton;
class StepperViewValueView;
class ViewAlpha;

// A horizontal number stepper: minus on the left, the value in the middle,
// plus on the right. The buttons step within minValue ... maxValue; values
// set from code are stored as given. It is one Tab stop: the up and right
// arrows step as plus does, down and left as minus, and the value shows the
// focus mark.
class StepperView : public QWidget
{
    Q_OBJECT
public:
    explicit StepperView(QWidget *parent = nullptr);
    explicit StepperView(const QRect &frame, QWidget *parent = nullptr);

    float maxValue() const { return m_maxValue; }
    void setMaxValue(float v) { m_maxValue = v; }
    float minValue() const { return m_minValue; }
    void setMinValue(float v) { m_minValue = v; }
    float stepValue() const { return m_stepValue; }
    void setStepValue(float v) { m_stepValue = v; }
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal w);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &c);
    QColor valueLabelColor() const { return m_valueLabelColor; }
    void setValueLabelColor(const QColor &c);
    QColor controlsColor() const { return m_controlsColor; }
    void setControlsColor(const QColor &c);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &c);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal r);
    bool displayTimeValues() const { return m_displayTimeValues; }
    // The text shown changes only with the next value.
    void setDisplayTimeValues(bool on);

    int integerValue() const;
    void setIntegerValue(int v);
    float floatValue() const { return m_currentValue; }
    void setFloatValue(float v);

    bool isOn() const { return m_isOn; }
    void setOn(bool on);
    qreal alphaValue() const;

    void actionDown();
    void actionUp();

    StepperViewValueView *valueArea() const { return m_valueArea; }
    StepperViewButton *btnDown() const { return m_btnDown; }
    StepperViewButton *btnUp() const { return m_btnUp; }

signals:
    void actionSent();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setInitials();
    void layOut();
    void step(float x, bool up);

    float m_maxValue = 12;
    float m_minValue = -12;
    float m_stepValue = 1;
    qreal m_borderWidth = 0.1;
    QColor m_borderColor = Qt::lightGray;
    QColor m_valueLabelColor = Qt::black;
    QColor m_controlsColor = Qt::darkGray;
    QColor m_backgroundColor{192, 192, 192, 128};
    qreal m_cornerRadius = 5;
    bool m_displayTimeValues = false;
    float m_currentValue = 0;
    bool m_isOn = true;
    StepperViewValueView *m_valueArea = nullptr;
    StepperViewButton *m_btnDown = nullptr;
    StepperViewButton *m_btnUp = nullptr;
    ViewAlpha *m_alpha = nullptr;
};
