/*
 * Strokes the widget's edge as a closed band and paints the shadow before the fill, so the colour
 * lies on top.
 */
#include "ui/controls/navigation/SelectionView.h"

#include "ui/controls/ControlDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

void SelectionView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRect(QRectF(rect()));
    QPainterPathStroker stroker;
    // Half the width falls outside the widget and is clipped, leaving 1.5 visible.
    stroker.setWidth(3);
    stroker.setJoinStyle(Qt::MiterJoin);
    const QPainterPath band = stroker.createStroke(outline);
    ControlDrawing::drawSoftShadow(p, band, Qt::black, {0.1, -0.1}, 5);
    p.fillPath(band, m_selectionColor);
}
