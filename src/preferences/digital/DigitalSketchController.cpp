/*
 * Describes the digital sketch as data for SketchNavigator: five parts with areas and labels, a
 * canvas, a paint function and a notification name. The numbers from digitalPart tie hit-testing,
 * hover, selection and painting together, so a new item needs an entry both in the parts list and
 * in the paint function.
 */
#include "preferences/digital/DigitalSketchController.h"

#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "preferences/digital/DigitalSketchKit.h"

#include <utility>

namespace {

int digitalPart(DigitalItems item)
{
    return rawNumber(item);
}

void paintDigitalSketch(QPainter &p, const SketchPaintState &state)
{
    const SketchColors &c = state.colors;
    // The background is painted first and apart from the rest, since its draw function takes its
    // own fill and shade and a hover flag; the others get one colour from colorFor.
    const int background = digitalPart(DigitalItems::background);
    DigitalSketchKit::drawBackground(p, c.backgroundFill(), c.backgroundShade(), state.isHovered(background),
                                     state.selected == background);
    using Draw = void (*)(QPainter &, const QColor &, const QColor &, bool);
    // Painted in this order, later parts over earlier ones; the hit-test list has its own order.
    const std::pair<DigitalItems, Draw> parts[] = {
        {DigitalItems::border, &DigitalSketchKit::drawBorder},
        {DigitalItems::date, &DigitalSketchKit::drawDate},
        {DigitalItems::time, &DigitalSketchKit::drawTime},
        {DigitalItems::alarms, &DigitalSketchKit::drawAlarms},
    };
    for (const auto &[item, draw] : parts)
        draw(p, state.colorFor(digitalPart(item)), c.shadow, state.selected == digitalPart(item));
}

} // namespace

// Areas can overlap: the point (17, 190) lies in the border ring, which spans x 11.5 to 18.5, and
// in the face, which starts at x 15. With the background last in the list, the border wins.
SketchDescriptor DigitalSketchController::digitalDescriptor()
{
    SketchDescriptor d;
    // Hit-test priority: the first area holding the point wins.
    d.parts = {
        {digitalPart(DigitalItems::alarms), DigitalSketchKit::getAlarmsArea(),
         QT_TRANSLATE_NOOP("Sketch", "Alarm info")},
        {digitalPart(DigitalItems::border), DigitalSketchKit::getBorderArea(), QT_TRANSLATE_NOOP("Sketch", "Border")},
        {digitalPart(DigitalItems::date), DigitalSketchKit::getDateArea(), QT_TRANSLATE_NOOP("Sketch", "Date")},
        {digitalPart(DigitalItems::time), DigitalSketchKit::getTimeArea(), QT_TRANSLATE_NOOP("Sketch", "Time")},
        {digitalPart(DigitalItems::background), DigitalSketchKit::getBackgroundArea(),
         QT_TRANSLATE_NOOP("Sketch", "Background")},
    };
    // The full width of the sketch and a band round the artwork, room for
    // the selection glow on every side.
    const QRectF artwork = DigitalSketchKit::artworkBounds();
    // The artwork spans y 120.5 to 261, so the canvas starts at 110 and, 161.5 high, ends at
    // 271.5: 10.5 spare at either end. Across, 380 leaves 11.5 on each side of the artwork's 11.5
    // to 368.5.
    d.canvasOrigin = QPointF(0, artwork.top() - 10.5);
    d.canvasSize = QSizeF(380, artwork.height() + 21);
    d.paint = &paintDigitalSketch;
    d.notificationName = QString(notificationDigitalSketchChangeSelection631654);
    d.initialPart = digitalPart(DigitalItems::border);
    return d;
}

DigitalSketchController::DigitalSketchController(QWidget *parent) : SketchNavigator(digitalDescriptor(), parent)
{
}
