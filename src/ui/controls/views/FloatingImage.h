#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QRectF>
#include <QTimer>
#include <QWidget>

#include <functional>

class QPainter;

// A picture that drifts for as long as it exists, round a small ellipse
// (3 to 9 px wide, 2.2 times flatter than wide) chosen at random, once every
// 6.5 s and in a random direction, so that a page holding several of them
// floats gently. The widget itself stays put: the picture is painted offset
// inside it, and the drift is worked out from the time only while the
// widget is shown.
class FloatingImage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int circuitMs = 6500;

    explicit FloatingImage(QWidget *parent = nullptr);

    // A picture, or a painter routine that draws one into the given rectangle.
    void setPixmap(const QPixmap &pixmap);
    void setPainter(std::function<void(QPainter &, const QRectF &)> paint);

    // Picks a new ellipse and direction and starts the drift over from its
    // first point; a running drift is replaced.
    void addUntitled1Animation();

    // The ellipse the picture's offset runs round, in widget pixels: its
    // lower-left corner is where the picture sits at rest.
    QRectF driftEllipse() const { return m_ellipse; }
    bool driftReversed() const { return m_reversed; }
    bool isDrifting() const { return m_frameTimer.isActive(); }
    // The offset at a time into the drift (wraps every circuit).
    QPointF driftOffsetAt(qint64 ms) const;
    QPointF driftOffset() const { return m_offset; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void step();

    QPixmap m_pixmap;
    std::function<void(QPainter &, const QRectF &)> m_paint;
    QRectF m_ellipse;
    bool m_reversed = false;
    QPointF m_offset;
    QElapsedTimer m_clock;
    qint64 m_elapsedBeforePause = 0;
    QTimer m_frameTimer;
};
