#pragma once

#include <QColor>
#include <QLabel>

// An image with a rounded border. Colour and width reach the drawing only
// through setupLayers, as they reach the layer.
class BorderedImageView : public QLabel
{
    Q_OBJECT
public:
    explicit BorderedImageView(QWidget *parent = nullptr);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &c) { m_borderColor = c; }
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal w) { m_borderWidth = w; }
    void setupLayers();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_borderColor = Qt::white;
    qreal m_borderWidth = 1.3;
    QColor m_appliedColor;
    qreal m_appliedWidth = 0;
};
