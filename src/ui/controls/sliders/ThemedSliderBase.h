#pragma once

#include <QColor>
#include <QSlider>

#include <memory>

class CustomSliderCell;
class ViewAlpha;

// A horizontal slider whose behaviour stays the standard one and whose look
// comes from its cell; without a cell it draws as an ordinary slider. While
// disabled its cell draws quieter inks that still read.
class ThemedSliderBase : public QSlider
{
    Q_OBJECT
public:
    ~ThemedSliderBase() override;

    CustomSliderCell *cell() const { return m_cell.get(); }
    void setCell(std::unique_ptr<CustomSliderCell> cell);

    QColor activeColor() const { return m_activeColor; }
    QColor inactiveColor() const { return m_inactiveColor; }
    qreal alphaValue() const;

    // Fraction of the range the value stands at; an empty range counts as 0.
    qreal fraction() const;
    QRectF barRect() const;
    QRectF knobRect() const;

    QSize sizeHint() const override { return {160, 21}; }

protected:
    explicit ThemedSliderBase(QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

    QColor m_activeColor = Qt::white;
    QColor m_inactiveColor{192, 192, 192, 128};

private:
    std::unique_ptr<CustomSliderCell> m_cell;
    ViewAlpha *m_alpha;
};
