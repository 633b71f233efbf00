#pragma once

#include <QColor>
#include <QWidget>

// A knob of the range slider: a disc with a faint rim and a soft shadow, and
// the focus mark within its rim while the keyboard moves it.
class CustomKnob : public QWidget
{
    Q_OBJECT
public:
    explicit CustomKnob(QWidget *parent = nullptr);
    QColor color() const { return m_color; }
    void setColor(const QColor &c) { m_color = c; }
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &c) { m_borderColor = c; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QColor m_color = Qt::white;
    QColor m_borderColor{192, 192, 192, 128};
};
