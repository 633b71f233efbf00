#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

// The break screen's control panel: a rounded translucent panel that the
// user can drag anywhere inside the screen, never past its edges.
class BreakTimeRunningWindowControlView : public QWidget
{
    Q_OBJECT
public:
    explicit BreakTimeRunningWindowControlView(QWidget *parent = nullptr);

    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor &color);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);
    // 0 draws no border.
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);

    // Where a drag that started with the panel at `lastFrameOrigin` and the
    // mouse at `lastMouseDown` puts the panel with the mouse at `now`, kept
    // inside a parent of `parentSize`.
    static QPoint draggedOrigin(QPoint lastFrameOrigin, QPoint lastMouseDown, QPoint now, QSize panelSize,
                                QSize parentSize);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QColor m_bgColor = QColor::fromRgbF(0, 0, 0, 0.7f);
    qreal m_cornerRadius = 5;
    QColor m_borderColor = Qt::white;
    qreal m_borderWidth = 1;
    QPoint m_lastMouseDownLocation;
    QPoint m_lastFrameOrigin;
};
