/*
 * Describes the hybrid sketch to SketchNavigator, which the controller passes its descriptor to.
 * The descriptor joins each part's number to its hit area and title, and names the function that
 * paints the canvas from a SketchPaintState. Painter and part table both take their numbers from
 * hybridPart(), so the selected and hovered numbers mean the same part in both.
 */
#include "preferences/hybrid/HybridSketchController.h"

#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "preferences/hybrid/HybridSketchKit.h"

#include <utility>

namespace {

int hybridPart(HybridItems item)
{
    return rawNumber(item);
}

void paintHybridSketch(QPainter &p, const SketchPaintState &state)
{
    const SketchColors &c = state.colors;
    const int background = hybridPart(HybridItems::background);
    // The disc goes first, since it would cover the other parts if it were painted after them. It
    // is also the one part that reacts to hovering, and it takes its own fill and shade instead of
    // colorFor() and the shadow.
    HybridSketchKit::drawBackground(p, c.backgroundFill(), c.backgroundShade(), state.isHovered(background),
                                    state.selected == background);
    using Draw = void (*)(QPainter &, const QColor &, const QColor &, bool);
    // The four drawings share one signature, so a table can drive them. Its order is the paint
    // order: a later part lies over an earlier one.
    const std::pair<HybridItems, Draw> parts[] = {
        {HybridItems::border, &HybridSketchKit::drawBorder},
        {HybridItems::alarm, &HybridSketchKit::drawAlarm},
        {HybridItems::time, &HybridSketchKit::drawTime},
        {HybridItems::date, &HybridSketchKit::drawDate},
    };
    for (const auto &[item, draw] : parts)
        draw(p, state.colorFor(hybridPart(item)), c.shadow, state.selected == hybridPart(item));
}

} // namespace

SketchDescriptor HybridSketchController::hybridDescriptor()
{
    SketchDescriptor d;
    // Hit-test priority: the first area holding the point wins.
    d.parts = {
        {hybridPart(HybridItems::border), HybridSketchKit::getBorderArea(), QT_TRANSLATE_NOOP("Sketch", "Border")},
        {hybridPart(HybridItems::alarm), HybridSketchKit::getAlarmArea(), QT_TRANSLATE_NOOP("Sketch", "Alarm")},
        {hybridPart(HybridItems::time), HybridSketchKit::getTimeArea(), QT_TRANSLATE_NOOP("Sketch", "Time")},
        {hybridPart(HybridItems::date), HybridSketchKit::getDateArea(),
         QT_TRANSLATE_NOOP("Sketch", "Date/System info")},
        {hybridPart(HybridItems::background), HybridSketchKit::getBackgroundArea(),
         QT_TRANSLATE_NOOP("Sketch", "Background")},
    };
    d.canvasOrigin = QPointF(0, 0);
    d.canvasSize = QSizeF(HybridSketchKit::canvasSide, HybridSketchKit::canvasSide);
    d.paint = &paintHybridSketch;
    d.notificationName = QString(notificationHybridSketchChangeSelection934875983);
    d.initialPart = hybridPart(HybridItems::border);
    return d;
}

// The descriptor function is static, so it can run before the base class exists.
HybridSketchController::HybridSketchController(QWidget *parent) : SketchNavigator(hybridDescriptor(), parent)
{
}
