#include "preferences/menu/PrincipalMenuIcon.h"

#include "core/ColorHelpers.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/icons/IconsKit.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/Ink.h"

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
    // The glyph stands out from the side panel, lit or not; lit, from its
    // own glow too, which is kept soft enough to leave it room.
    const QColor panel = InterfaceColors::preferencesLeftBackground();
    const QColor fill = Ink::on(hasShadow() ? composedOver(glowColor(), panel) : panel, fillColor(), Ink::Kind::Mark,
                                isSelected() ? Ink::State::Selected : isHover() ? Ink::State::Lit : Ink::State::Normal);
    drawGlyph(painter, frame, fill, hasShadow());
}

QColor PrincipalMenuIcon::glowColor() const
{
    return ButtonSupport::withAlpha(m_shadowColor, m_shadowColor.alphaF() * 0.7);
}

void PrincipalMenuIcon::drawCanvasGlyph(QPainter &painter, const QRectF &frame, CanvasGlyph glyph, const QColor &fill,
                                        bool hasShadow) const
{
    painter.save();
    painter.translate(frame.topLeft());
    painter.scale(frame.width() / IconsKit::canvasSize, frame.height() / IconsKit::canvasSize);
    IconsKit::setDevicePixelsPerUnit(frame.width() / IconsKit::canvasSize * devicePixelRatioF());
    glyph(painter, fill, glowColor(), hasShadow);
    IconsKit::setDevicePixelsPerUnit(1);
    painter.restore();
}
