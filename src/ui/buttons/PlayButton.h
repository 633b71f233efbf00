#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPainterPath>

enum class MediaButtonType { play = 0, stop = 1 };

// Round play/stop button: a ring with a triangle or a square, drawn from a
// 24-high design scaled to the button's height at its left. The glyph is its
// type only; the owner switches the type and redraws. Pressed, the button
// dims to 0.7 until released.
class PlayButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PlayButton(QWidget *parent = nullptr);

    QColor tintColor() const { return m_tintColor; }
    void setTintColor(const QColor &color);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    MediaButtonType type() const { return m_type; }
    // Sets the title with the type; call update() to redraw, as with any field.
    void setType(MediaButtonType type);

    // 24 divided by the argument.
    static qreal t24(qreal value) { return 24.0 / value; }
    // The glyph's parts for a button of height h, y down.
    static QRectF circleRect(qreal h);
    static QPainterPath playPath(qreal h);
    static QRectF stopRect(qreal h);
    qreal alphaValue() const { return m_alpha; }

    QSize sizeHint() const override { return {24, 24}; }

protected:
    // Return and Enter press it as Space does.
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawPlayInfo(QPainter &p, qreal h, const QColor &color) const;
    void drawPauseInfo(QPainter &p, qreal h, const QColor &color) const;
    void drawCircle(QPainter &p, qreal h, const QColor &color) const;

    QColor m_tintColor = Qt::darkGray;
    qreal m_lineWidth = 1.3;
    MediaButtonType m_type = MediaButtonType::play;
    qreal m_alpha = 1.0;
};
