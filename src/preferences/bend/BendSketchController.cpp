/*
 * Describes the bend sketch to the shared navigator: its parts and their hit areas, the canvas,
 * the paint function and the notification name for selection changes. The constructor hands the
 * descriptor to SketchNavigator, and paintBendSketch draws from the SketchPaintState it receives
 * without keeping any state. Both sides number the parts through bendPart, so a selected number
 * means the same part in each.
 */
#include "preferences/bend/BendSketchController.h"

#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "preferences/bend/BendSketchKit.h"

#include <QPainter>

#include <utility>

namespace {

int bendPart(BendItems item)
{
    return rawNumber(item);
}

// Paints from back to front, with no scaling: the parts and the bell are drawn in the painter's
// coordinates as they come.
void paintBendSketch(QPainter &p, const SketchPaintState &state)
{
    const SketchColors &c = state.colors;
    const int background = bendPart(BendItems::background);
    // Drawn apart from the table because the background alone takes its hover state as a flag.
    BendSketchKit::drawBackground(p, c.backgroundFill(), c.shadow, state.isHovered(background),
                                  state.selected == background);
    using Draw = void (*)(QPainter &, const QColor &, const QColor &, bool);
    // Later entries cover earlier ones, so the bell ends up on top.
    const std::pair<BendItems, Draw> parts[] = {
        {BendItems::border, &BendSketchKit::drawBorder},
        {BendItems::date, &BendSketchKit::drawDate},
        {BendItems::ticks, &BendSketchKit::drawTicks},
        {BendItems::hoursAndMinutes, &BendSketchKit::drawHoursAndMinutes},
        {BendItems::seconds, &BendSketchKit::drawSeconds},
        {BendItems::alarms, &BendSketchKit::drawAlarms},
    };
    for (const auto &[item, draw] : parts)
        draw(p, state.colorFor(bendPart(item)), c.shadow, state.selected == bendPart(item));
}

} // namespace

SketchDescriptor BendSketchController::bendDescriptor()
{
    // Apart from the border, which is tested right after the bell, the hit order is the paint
    // order reversed, so of two overlapping parts the one painted on top is picked. The background
    // is last and gets the points left over.
    SketchDescriptor d;
    // Hit-test priority: the first area holding the point wins.
    d.parts = {
        {bendPart(BendItems::alarms), BendSketchKit::getAlarmsArea(), QT_TRANSLATE_NOOP("Sketch", "Alarms info")},
        {bendPart(BendItems::border), BendSketchKit::getBorderArea(), QT_TRANSLATE_NOOP("Sketch", "Border")},
        {bendPart(BendItems::seconds), BendSketchKit::getSecondsArea(), QT_TRANSLATE_NOOP("Sketch", "Seconds")},
        {bendPart(BendItems::hoursAndMinutes), BendSketchKit::getHoursAndMinutesArea(),
         QT_TRANSLATE_NOOP("Sketch", "Hours and minutes")},
        {bendPart(BendItems::ticks), BendSketchKit::getTicksArea(), QT_TRANSLATE_NOOP("Sketch", "Ticks and numbers")},
        {bendPart(BendItems::date), BendSketchKit::getDateArea(), QT_TRANSLATE_NOOP("Sketch", "Date")},
        {bendPart(BendItems::background), BendSketchKit::getBackgroundArea(),
         QT_TRANSLATE_NOOP("Sketch", "Background")},
    };
    // The canvas and a band round it, room for the selection glow.
    d.canvasOrigin = QPointF(-6, -6);
    // The 12 is the 6 of the origin on both sides: a canvas of 200 would give an area from -6 to
    // 206. Change the two together, or the band becomes uneven.
    d.canvasSize = QSizeF(BendSketchKit::canvas + 12, BendSketchKit::canvas + 12);
    d.paint = &paintBendSketch;
    d.notificationName = QString(notificationBendSketchChangeSelection08743658793);
    d.initialPart = bendPart(BendItems::border);
    return d;
}

BendSketchController::BendSketchController(QWidget *parent) : SketchNavigator(bendDescriptor(), parent)
{
}
