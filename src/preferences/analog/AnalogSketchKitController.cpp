/*
 * Describes the analog sketch to the shared navigator: which parts can be clicked, in what order
 * they are tested, and how the whole picture is painted. The navigator receives the descriptor at
 * construction; its paint function gets the colours, hover and selection in a state object and
 * keeps nothing itself. Part numbers come from AnalogItems in both the areas and the painting, so
 * the two stay matched.
 */
#include "preferences/analog/AnalogSketchKitController.h"

#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "preferences/analog/AnalogSketchKit.h"

#include <QPainter>

namespace {

int number(AnalogItems item)
{
    return rawNumber(item);
}

void paintAnalogSketch(QPainter &p, const SketchPaintState &state)
{
    const SketchColors &c = state.colors;
    // Saved so that the artwork scale can be undone before the bell, which would otherwise come
    // out 1.267 times too large and out of place.
    p.save();
    p.scale(AnalogSketchKit::sketchCanvas / AnalogSketchKit::artworkCanvas,
            AnalogSketchKit::sketchCanvas / AnalogSketchKit::artworkCanvas);
    const int background = number(AnalogItems::background);
    // Hover counts as active, so the dial fill appears under the pointer as well as on selection.
    AnalogSketchKit::drawBackground(p, c.backgroundFill(), c.backgroundShade(), state.isHovered(background),
                                    state.selected == background);

    using Draw = void (*)(QPainter &, const QColor &, const QColor &, bool);
    // Painting order, with later parts on top: the seconds hand covers the other two. Background
    // and bell stay out, one for its extra argument, the other for its different coordinates.
    const std::pair<AnalogItems, Draw> parts[] = {
        {AnalogItems::border, &AnalogSketchKit::drawBorder},   {AnalogItems::ticks, &AnalogSketchKit::drawTicks},
        {AnalogItems::date, &AnalogSketchKit::drawDate},       {AnalogItems::numbers, &AnalogSketchKit::drawNumbers},
        {AnalogItems::hours, &AnalogSketchKit::drawHours},     {AnalogItems::minutes, &AnalogSketchKit::drawMinutes},
        {AnalogItems::seconds, &AnalogSketchKit::drawSeconds},
    };
    for (const auto &[item, draw] : parts)
        draw(p, state.colorFor(number(item)), c.shadow, state.selected == number(item));
    p.restore();

    // The bell is laid out in sketch coordinates.
    const int alarms = number(AnalogItems::alarms);
    AnalogSketchKit::drawAlarms(p, state.colorFor(alarms), c.shadow, state.selected == alarms);
}

} // namespace

SketchDescriptor AnalogSketchKitController::analogDescriptor()
{
    // QT_TRANSLATE_NOOP only marks the titles for translation in the "Sketch" context; the
    // descriptor holds the source text.
    SketchDescriptor d;
    // Hit-test priority: the first area holding the point wins.
    d.parts = {
        {number(AnalogItems::alarms), AnalogSketchKit::getAlarmArea(), QT_TRANSLATE_NOOP("Sketch", "Alarms info")},
        {number(AnalogItems::border), AnalogSketchKit::getBorderArea(), QT_TRANSLATE_NOOP("Sketch", "Border")},
        {number(AnalogItems::ticks), AnalogSketchKit::getTicksArea(), QT_TRANSLATE_NOOP("Sketch", "Ticks")},
        {number(AnalogItems::numbers), AnalogSketchKit::getNumbersArea(), QT_TRANSLATE_NOOP("Sketch", "Numbers")},
        {number(AnalogItems::minutes), AnalogSketchKit::getMinutesArea(), QT_TRANSLATE_NOOP("Sketch", "Minutes")},
        {number(AnalogItems::seconds), AnalogSketchKit::getSecondsArea(), QT_TRANSLATE_NOOP("Sketch", "Seconds")},
        {number(AnalogItems::hours), AnalogSketchKit::getHoursArea(), QT_TRANSLATE_NOOP("Sketch", "Hours")},
        {number(AnalogItems::date), AnalogSketchKit::getDataArea(), QT_TRANSLATE_NOOP("Sketch", "Date")},
        {number(AnalogItems::background), AnalogSketchKit::getBackgroundArea(),
         QT_TRANSLATE_NOOP("Sketch", "Background")},
    };
    d.canvasSize = QSizeF(AnalogSketchKit::sketchCanvas, AnalogSketchKit::sketchCanvas);
    d.paint = &paintAnalogSketch;
    d.notificationName = QString(notificationAnalogSketchChangeSelection11225);
    d.initialPart = number(AnalogItems::border);
    return d;
}

AnalogSketchKitController::AnalogSketchKitController(QWidget *parent) : SketchNavigator(analogDescriptor(), parent)
{
}
