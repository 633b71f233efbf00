#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>

class CustomKnob;

// Selects a range [firstValue, secondValue] within minValue ... maxValue with
// two knobs kept at least minimValue apart (plus a knob's width), each
// labelled in minutes and seconds. Every drag event of a held knob reports.
// Each knob is a Tab stop of its own, the first before the second: the arrows
// move the knob with the focus by keyStep (Page Up and Down by ten of them,
// Home and End to the farthest it may go), within the range and never closer
// to the other knob than a drag may bring it; a move reports as a drag does.
class DoubleSlider : public QWidget
{
    Q_OBJECT
public:
    // Positions count y upwards from the slider's bottom edge.
    struct Layout
    {
        qreal knob = 0;        // side of both knobs
        qreal lineMaxWidh = 0; // usable line length
        qreal yOrigin = 0;
        qreal x1 = 0;
        qreal x2 = 0;
        qreal firstLabelX = 0;
        qreal secondLabelX = 0;
    };

    static constexpr qreal labelWidth = 30;
    // What one arrow press moves a knob by, in value units (seconds).
    static constexpr qreal keyStep = 1;

    explicit DoubleSlider(QWidget *parent = nullptr);

    QColor backgroundLineColor() const { return m_backgroundLineColor; }
    void setBackgroundLineColor(const QColor &c) { m_backgroundLineColor = c; }
    QColor selectionLineColor() const { return m_selectionLineColor; }
    void setSelectionLineColor(const QColor &c) { m_selectionLineColor = c; }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &c);
    qreal minValue() const { return m_minValue; }
    void setMinValue(qreal v) { m_minValue = v; }
    qreal maxValue() const { return m_maxValue; }
    void setMaxValue(qreal v) { m_maxValue = v; }
    qreal firstValue() const { return m_firstValue; }
    // Below minValue, or above secondValue, falls back to minValue.
    void setFirstValue(qreal v);
    qreal secondValue() const { return m_secondValue; }
    // Below firstValue, or above maxValue, falls back to maxValue.
    void setSecondValue(qreal v);
    qreal minimValue() const { return m_minimValue; }
    void setMinimValue(qreal v) { m_minimValue = v; }

    Layout layout() const;
    // Knob frames in widget coordinates.
    QRectF firstKnobFrame() const;
    QRectF secondKnobFrame() const;

    static QString timeLabelText(qreal value);

    // The knobs, for the keyboard's focus.
    CustomKnob *firstKnob() const { return m_firstKnob; }
    CustomKnob *secondKnob() const { return m_secondKnob; }

signals:
    void actionSent();
    void doubleSliderValuesChanged(DoubleSlider *slider, qreal firstValue, qreal secondValue);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The value range the first and the second knob may take, kept apart as
    // a drag keeps them.
    qreal knobValueWidth() const;
    bool moveKnobByKey(CustomKnob *knob, int key);
    // Value to position along the line and back; an empty range maps everything to the start.
    qreal positionOf(qreal value, qreal lineLength) const;
    qreal valueAt(qreal x, qreal lineLength) const;
    void placeKnobs();
    void create();

    QColor m_backgroundLineColor = QColor::fromRgbF(0.78f, 0.78f, 0.78f);
    QColor m_selectionLineColor = QColor::fromRgbF(0.231f, 0.6f, 0.988f);
    QColor m_textColor = Qt::white;
    qreal m_minValue = 0;
    qreal m_maxValue = 100;
    qreal m_firstValue = 0;
    qreal m_secondValue = 100;
    qreal m_minimValue = 10;
    CustomKnob *m_firstKnob;
    CustomKnob *m_secondKnob;
    bool m_shouldMoveFirst = false;
    bool m_shouldMoveLast = false;
};
