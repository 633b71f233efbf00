#pragma once

#include "ui/buttons/ActionButton.h"

#include <QColor>

class AnimatedValue;

// The add, remove and list buttons: a vector glyph in one colour; hover and
// press dim the glyph's colour as far as it still reads, and the action goes
// out on mouse-down. A disabled button ignores the mouse.
class GlyphButton : public ActionButton
{
    Q_OBJECT
public:
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal alphaValue() const;

    QSize sizeHint() const override { return {30, 30}; }

protected:
    explicit GlyphButton(QWidget *parent);

    virtual void drawGlyph(QPainter &p, const QRectF &rect, const QColor &color) const = 0;

    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    QColor m_color = QColor::fromRgbF(0.173f, 0.671f, 0.875f, 1.0f);

private:
    AnimatedValue *m_alpha;
};
