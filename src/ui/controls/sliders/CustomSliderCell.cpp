/*
 * Draws the slider's bar and knob from two virtual colour getters, so a subclass changes the look
 * by overriding those alone. The inactive bar goes down first and the active part over it. Both
 * drawing methods save and restore the painter, leaving the caller's state as it was.
 */
#include "ui/controls/sliders/CustomSliderCell.h"

#include "ui/controls/ControlDrawing.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

QColor CustomSliderCell::activeColor() const
{
    return InterfaceColors::sliderActiveColor();
}

QColor CustomSliderCell::inactiveColor() const
{
    return InterfaceColors::sliderInactiveColor();
}

void CustomSliderCell::drawBar(QPainter &p, const QRectF &bar, qreal fraction, qreal controlWidth, bool enabled,
                               const QColor &ground) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::on(ground, inactiveColor(), Ink::Kind::Mark,
                       enabled ? Ink::State::Normal : Ink::State::SwitchedOff));
    p.drawRoundedRect(QRectF(bar.x() - 1, bar.y() + 1, bar.width(), 3), 1.5, 1.5);
    // A control 108 wide at fraction 0.5 gets an active part of 50. One narrower than 8 would give
    // a negative length, so it is held at 0 and no active part is drawn.
    const qreal active = std::max<qreal>(0, activeBarLength(controlWidth, fraction));
    if (active > 0) {
        // Switched off, the part up to the value still shows where it ends.
        p.setBrush(enabled ? activeColor() : Ink::on(ground, activeColor(), Ink::Kind::Mark, Ink::State::SwitchedOff));
        p.drawRoundedRect(QRectF(bar.x() - 1, bar.y() + 1, active, 3), 1.5, 1.5);
    }
    p.restore();
}

void CustomSliderCell::drawKnob(QPainter &p, const QRectF &knob, bool enabled, const QColor &ground) const
{
    // The circle is 6 smaller than the shorter side and centred: a 21 by 21 knob gets a circle of
    // 15, inset by 3. At 6 or less nothing is drawn.
    const qreal d = std::min(knob.width(), knob.height()) - 6;
    if (d <= 0)
        return;
    const QRectF circle((knob.width() - d) / 2 + knob.x(), knob.y() + (knob.height() - d) / 2, d, d);
    QPainterPath path;
    path.addEllipse(circle);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    ControlDrawing::drawSoftShadow(p, path, QColor(0, 0, 0, 128), {0, 0}, 4);
    p.fillPath(path, enabled ? activeColor() : Ink::on(ground, activeColor(), Ink::Kind::Mark, Ink::State::SwitchedOff));
    p.restore();
}
