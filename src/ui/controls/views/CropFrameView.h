#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QWidget>

// The image editor's dashed crop frame, dragged within limits: superFrame's
// origin is the smallest allowed position, its width and height the largest
// allowed right and bottom edge (parent coordinates). It is a Tab stop: the
// arrows move it by a pixel, by ten with Shift, within the same limits.
class CropFrameView : public QWidget
{
    Q_OBJECT
public:
    explicit CropFrameView(QWidget *parent = nullptr);
    QColor strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const QColor &c) { m_strokeColor = c; }
    QRectF superFrame() const { return m_superFrame; }
    void setSuperFrame(const QRectF &r) { m_superFrame = r; }

    // Where the current drag puts the frame with the pointer at a global position.
    QPoint draggedOrigin(QPointF global) const;
    // The origin nearest to `origin` within the limits.
    QPoint heldOrigin(QPointF origin) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor m_strokeColor = Qt::red;
    QRectF m_superFrame{0, 0, 480, 480};
    QPointF m_mouseDownPos;
    QPoint m_mouseDownFrameOrigin;
};
