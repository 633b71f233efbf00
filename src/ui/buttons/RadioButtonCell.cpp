/*
 * Draws the radio glyph as a ring and, for state 1, a dot on top, after Ink::on has fitted the
 * theme colours to the ground. Both circles are placed from the frame's top left corner and sized
 * by its height alone. Each drawing method restores the painter it was given.
 */
#include "ui/buttons/RadioButtonCell.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/Ink.h"

#include <QPainter>

QColor RadioButtonCell::color()
{
    return InterfaceColors::radioButtonBorderColor();
}

QColor RadioButtonCell::checkColor()
{
    return InterfaceColors::radioButtonSelectionColor();
}

void RadioButtonCell::drawBorderWith(QPainter &p, const QRectF &f, const QColor &fillColor)
{
    const qreal h = f.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(fillColor, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // The inset of 1 holds the outer half of the 1.6 pen: at height 16 the circle is 14 wide and
    // its stroke ends 0.2 inside the frame.
    p.drawEllipse(QRectF(f.x() + 1, f.y() + 1, h - 2, h - 2));
    p.restore();
}

void RadioButtonCell::drawCheckWith(QPainter &p, const QRectF &f, const QColor &fillColor)
{
    const qreal h = f.height();
    // The dot's diameter is the height less 8, so at 8 or below nothing would be left to draw;
    // height 16 gives a dot of 8.
    if (h <= 8)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fillColor);
    p.drawEllipse(QRectF(f.x() + 4, f.y() + 4, h - 8, h - 8));
    p.restore();
}

void RadioButtonCell::drawImage(QPainter &p, const QRectF &frame, int state, bool enabled, const QColor &ground)
{
    const Ink::State look = enabled ? Ink::State::Normal : Ink::State::SwitchedOff;
    drawBorderWith(p, frame, Ink::on(ground, color(), Ink::Kind::Mark, look));
    if (state != 1)
        return;
    drawCheckWith(p, frame, Ink::on(ground, checkColor(), Ink::Kind::Mark, look));
}
