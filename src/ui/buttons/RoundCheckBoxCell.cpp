#include "ui/buttons/RoundCheckBoxCell.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/ElementsKit.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/Ink.h"

#include <QPainter>

namespace {
// The 100-unit canvas on the square of the frame's height, y down as in the
// flipped button.
void mapCanvas(QPainter &p, const QRectF &frame)
{
    const qreal h = frame.height();
    p.setClipRect(QRectF(frame.x(), frame.y(), h, h), Qt::IntersectClip);
    p.translate(frame.x(), frame.y());
    p.scale(h / 100.0, h / 100.0);
}
} // namespace

QColor RoundCheckBoxCell::color()
{
    return InterfaceColors::checkRadioButtonBorderColor();
}

QColor RoundCheckBoxCell::checkColor()
{
    return InterfaceColors::checkRadioButtonMarkColor();
}

void RoundCheckBoxCell::drawBorderWith(QPainter &p, const QRectF &frame, const QColor &fillColor)
{
    p.save();
    mapCanvas(p, frame);
    ElementsKit::drawRoundEmptyCheckBox(p, fillColor);
    p.restore();
}

void RoundCheckBoxCell::drawCheckWith(QPainter &p, const QRectF &frame, const QColor &fillColor,
                                      const QColor &ringColor)
{
    p.save();
    mapCanvas(p, frame);
    ElementsKit::drawRoundFilledCheckBox(p, fillColor, ringColor);
    p.restore();
}

void RoundCheckBoxCell::drawImage(QPainter &p, const QRectF &frame, int state, bool enabled, const QColor &ground)
{
    const QColor ring =
        Ink::on(ground, color(), Ink::Kind::Mark, enabled ? Ink::State::Normal : Ink::State::SwitchedOff);
    if (state == 0)
        drawBorderWith(p, frame, ring);
    if (state != 1)
        return;
    // The opened ring of a checked box reads as the empty one does; a
    // disabled box shows its check in the dimmed ring colour.
    drawCheckWith(p, frame, enabled ? Ink::on(ground, checkColor(), Ink::Kind::Mark) : ring, ring);
}
