/*
 * Paints a fade line stretched over the whole widget, looking up the theme colour anew at each
 * paint.
 */
#include "ui/controls/views/TPFadeLine.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/TPElementsKit.h"
#include "ui/theme/TPInterfaceColors.h"

#include <QPainter>

TPFadeLine::TPFadeLine(QWidget *parent) : QWidget(parent)
{
    ButtonSupport::observe(this, InterfaceColorNotification::fadeLine, [this] { update(); });
}

QColor TPFadeLine::color() const
{
    return TPInterfaceColors::panelsFadeLineColor();
}

void TPFadeLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(rect());
    // The kit draws in its 115 x 5 canvas with y up.
    p.translate(0, height());
    // At 230 x 10 the factors are 2 and -2, so kit point (115, 5) lands on (230, 0), the top right
    // corner.
    p.scale(width() / 115.0, -height() / 5.0);
    TPElementsKit::drawFadeLine(p, color());
}
