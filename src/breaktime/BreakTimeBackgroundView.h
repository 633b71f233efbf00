#pragma once

#include <QWidget>

// The full background of the break screen and the swatches of the gradient
// picker: paints one of the break gradients over the whole view and nothing
// else. Setting a property does not repaint; the owner calls update() once it
// has set both. With random gradients on, the stored index is not read: a
// gradient is drawn by lot each time random is turned on (the break screen
// does so before every break) and kept until the next time, so a repaint of
// a part of the view (under the changing countdown) matches the rest. With a
// corner radius (the picker's swatches) the gradient is a rounded rectangle
// and the corners stay transparent.
class BreakTimeBackgroundView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int gradientIndex READ gradientIndex WRITE setGradientIndex)
    Q_PROPERTY(bool useRandomGradient READ useRandomGradient WRITE setUseRandomGradient)

public:
    explicit BreakTimeBackgroundView(QWidget *parent = nullptr);

    int gradientIndex() const { return m_gradientIndex; }
    void setGradientIndex(int index) { m_gradientIndex = index; }

    bool useRandomGradient() const { return m_useRandomGradient; }
    // Turning random on picks a gradient for as long as it stays on.
    void setUseRandomGradient(bool random);

    qreal cornerRadius() const { return m_cornerRadius; }
    // The colour the view paints at `at`, for what is laid over it.
    QColor colorAt(const QPoint &at) const;
    void setCornerRadius(qreal radius);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_gradientIndex = 0;
    bool m_useRandomGradient = false;
    int m_randomIndex = 0;
    qreal m_cornerRadius = 0;
};
