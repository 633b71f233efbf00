#include "preferences/menu/PrincipalMenuIcon.h"

#include "ui/icons/IconsKit.h"

#include <QPainter>

// Clicks and pointer moves belong to the item: the icon ignores them, so
// they travel up to it, while the icon keeps its tooltip.
PrincipalMenuIcon::PrincipalMenuIcon(QWidget *parent) : QWidget(parent) {}

QRectF PrincipalMenuIcon::glyphRect() const
{
    return QRectF(rect()).adjusted(glyphMargin, glyphMargin, -glyphMargin, -glyphMargin);
}

void PrincipalMenuIcon::paintEvent(QPaintEvent *)
{
    const QRectF frame = glyphRect();
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawGlyph(painter, frame, fillColor(), hasShadow());
}

void PrincipalMenuIcon::drawCanvasGlyph(QPainter &painter, const QRectF &frame, CanvasGlyph glyph, const QColor &fill,
                                        bool hasShadow) const
{
    painter.save();
    painter.translate(frame.topLeft());
    painter.scale(frame.width() / IconsKit::canvasSize, frame.height() / IconsKit::canvasSize);
    glyph(painter, fill, m_shadowColor, hasShadow);
    painter.restore();
}
