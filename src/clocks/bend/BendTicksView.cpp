/*
 * Chooses which dial artwork to draw, reading the settings afresh at every draw. Marks and numbers
 * are switched independently, and both are fitted into the same frame with its aspect kept, so
 * they stay aligned.
 */
#include "clocks/bend/BendTicksView.h"

#include "clocks/bend/BendTicksDrawKit.h"
#include "core/ClockNotifications.h"
#include "settings/BendClockPreferences.h"

using B = BendClockPreferences;

BendTicksView::BendTicksView(QObject *parent) : StaticPart(QString(notificationBendTicks9874), parent) {}

void BendTicksView::draw(QPainter &p, const QSizeF &size)
{
    const QRectF frame(QPointF(0, 0), size);
    const int fit = int(BendTicksDrawKit::ResizingBehavior::AspectFit);
    if (B::ticksIsEnabled()) {
        // Any style but 1 is ticks.
        if (B::ticksStyle() == 1)
            BendTicksDrawKit::drawDotsWithFrame(p, frame, fit, B::ticksColor());
        else
            BendTicksDrawKit::drawTicksDrawWithFrame(p, frame, fit, B::ticksColor());
    }
    // Drawn after the marks, so numbers would lie on top if the two ever met.
    if (B::numbersShow())
        BendTicksDrawKit::drawNumbersWithFrame(p, frame, fit, B::numbersColor());
}
