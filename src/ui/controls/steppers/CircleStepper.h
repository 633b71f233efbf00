#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QWidget>

class ViewAlpha;

// A round dial for a whole number 0 ... maxValue - 1: a ring, an indicator
// disc on the ring at the value's angle and the value as two-digit text in the
// middle. Dragging the indicator or turning the wheel sets the value; while
// the pointer is over the dial two arrows step it by one, wrapping at both
// ends. Every change, also one made from code, sends the action.
//
// It is a Tab stop: the up and right arrows step the value up, down and
// left step it down (wrapping as the drawn arrows do), Home and End go to
// the ends, and digits typed within a second of each other make one number
// (one that would not fit starts again from the last digit). A click leaves
// the focus where it was.
//
// Angles are in degrees, counter-clockwise from three o'clock; value 0 starts
// at twelve o'clock and values grow clockwise. Positions named "origin" count
// y upwards from the dial's bottom edge.
class CircleStepper : public QWidget
{
    Q_OBJECT
public:
    explicit CircleStepper(QWidget *parent = nullptr);

    QColor indidcatorColor() const { return m_indicatorColor; }
    void setIndidcatorColor(const QColor &c);
    qreal indicatorMargins() const { return m_indicatorMargins; }
    // Given in percent.
    void setIndicatorMargins(qreal percent);
    bool indicatorHaveStroke() const { return m_indicatorHaveStroke; }
    void setIndicatorHaveStroke(bool on);
    QColor indicatorStrokeColor() const { return m_indicatorStrokeColor; }
    void setIndicatorStrokeColor(const QColor &c);
    qreal indicatorStrokeWidth() const { return m_indicatorStrokeWidth; }
    void setIndicatorStrokeWidth(qreal w);
    QColor circlePathColor() const { return m_circlePathColor; }
    void setCirclePathColor(const QColor &c);
    qreal circlePathWidth() const { return m_circlePathWidth; }
    void setCirclePathWidth(qreal w);
    QString textFont() const { return m_textFont; }
    void setTextFont(const QString &name);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &c);
    int maxValue() const { return m_maxValue; }
    // Below 1 counts as 1, so the sector size is always defined.
    void setMaxValue(int max);
    double angleDecale() const { return m_angleDecale; }

    bool isOn() const { return m_isOn; }
    void setOn(bool on);
    qreal alphaValue() const;

    int currentValue() const { return m_currentValue; }
    // Stores and reports the value; the indicator stays where it is.
    void setCurrentValue(int v);
    void setCurrentValueWithNewValue(int v);
    // The one way to give the dial a value and move its indicator.
    void setNewValue(int v);
    int integerValue() const { return m_currentValue; }
    void setIntegerValue(int v) { setNewValue(v); }
    float floatValue() const { return float(m_currentValue); }
    void setFloatValue(float v);
    QString stringValue() const { return QString::number(m_currentValue); }
    // Only a base-10 integer is taken; other text is ignored.
    void setStringValue(const QString &text);

    void uppArrowAction();
    void downArrowAction();

    void resetLayersProperties();

    double currentAngle() const { return m_currentAngle; }
    qreal radius() const { return m_radius; }
    QPointF indicatorOrigin() const;
    QSizeF indicatorSize() const { return {width() / 7.0, height() / 7.0}; }
    QRectF indicatorFrame() const; // widget coordinates
    QRectF ringFrame() const;      // widget coordinates
    QRectF upArrowFrame() const;
    QRectF downArrowFrame() const;
    bool arrowsVisible() const { return m_arrowsVisible; }
    QString valueText() const { return m_text; }
    int valueFontPixelSize() const { return m_fontPixelSize; }

    // The value the indicator shows when its origin is at (x, y).
    int valueAtIndicatorOrigin(QPointF origin) const;
    // Largest pixel size at which "00" fits (w - 1) x (h - 1); 15 when it still fits at 400.
    static int fittedValueFontSize(const QString &fontName, qreal w, qreal h);

    QSize sizeHint() const override { return {120, 120}; }

signals:
    void actionSent();
    void circleStepperValueChanged(CircleStepper *stepper, int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void typeDigit(int digit);

    void valueDidChange();
    void moveIndicatorTo(double degrees);
    void stepArrow();
    void layOut();
    QPointF toUpCoordinates(QPointF widgetPoint) const;

    QColor m_indicatorColor{255, 128, 0};
    qreal m_indicatorMargins = 0.15;
    bool m_indicatorHaveStroke = true;
    QColor m_indicatorStrokeColor = Qt::white;
    qreal m_indicatorStrokeWidth = 2;
    QColor m_circlePathColor = Qt::white;
    qreal m_circlePathWidth = 2;
    QString m_textFont = QStringLiteral("HelveticaNeue-UltraLight");
    QColor m_textColor = Qt::lightGray;
    int m_maxValue = 24;
    bool m_isOn = true;
    double m_angleDecale = 15;
    bool m_shouldMove = false;
    double m_currentAngle = 0;
    qreal m_radius = 0;
    int m_currentValue = 0;
    bool m_indicatorPlaced = false;
    bool m_arrowsVisible = false;
    int m_pressedArrow = 0; // 1 up, -1 down
    QTimer m_arrowRepeat;
    QString m_text = QStringLiteral("0");
    int m_fontPixelSize = 15;
    int m_fontForWidth = -1;
    int m_fontForHeight = -1;
    ViewAlpha *m_alpha;
    int m_typed = -1;
    QElapsedTimer m_sinceTyped;
};
