#pragma once

#include <QWidget>

// Decoration: a soft white glow, 70 % white up to 140 points from the centre,
// fading towards clear at 0.7 of the height, cut to the inscribed ellipse.
class TransparentCircleGradient : public QWidget
{
    Q_OBJECT
public:
    explicit TransparentCircleGradient(QWidget *parent = nullptr);

    static void drawGlow(QPainter &p, const QRectF &rect);

protected:
    void paintEvent(QPaintEvent *event) override;
};
