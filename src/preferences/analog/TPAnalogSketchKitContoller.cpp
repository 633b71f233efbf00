/*
 * Describes the analog sketch to the shared navigator: its parts, where each one is hit, how they
 * are painted and the notification name for selection changes. The constructor passes this
 * descriptor to SketchNavigator, with paintAnalogSketch as the paint function. That function keeps
 * no state and takes colours, hover and selection from the SketchPaintState it is given. Part list
 * and painter both number the parts through AnalogItems, so they agree.
 */
#include "preferences/analog/TPAnalogSketchKitContoller.h"

#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "preferences/analog/TPAnalogSketchKit.h"

#include <QPainter>

namespace {

int number(AnalogItems item)
{
    return rawNumber(item);
}

// Paints from back to front: the background, the face parts, then the bell on top.
void paintAnalogSketch(QPainter &p, const SketchPaintState &state)
{
    const SketchColors &c = state.colors;
    p.save();
    // The background and the parts in the table are drawn in artwork units, so the painter is
    // scaled to the sketch's size.
    p.scale(TPAnalogSketchKit::sketchCanvas / TPAnalogSketchKit::artworkCanvas,
            TPAnalogSketchKit::sketchCanvas / TPAnalogSketchKit::artworkCanvas);
    const int background = number(AnalogItems::background);
    QColor tint = c.selection;
    // Alpha is set on copies, which leaves the state's colours as they were for the parts drawn
    // after.
    tint.setAlphaF(0.1f);
    QColor backgroundShade = c.shadow;
    backgroundShade.setAlphaF(0.7f);
    TPAnalogSketchKit::drawBackground(p, tint, backgroundShade, state.isHovered(background),
                                      state.selected == background);

    using Draw = void (*)(QPainter &, const QColor &, const QColor &, bool);
    // Later entries cover earlier ones, so the seconds hand lies over the minutes and hours. The
    // background takes a second colour role and a hover flag, so it does not fit this signature's
    // meaning and is drawn apart.
    const std::pair<AnalogItems, Draw> parts[] = {
        {AnalogItems::border, &TPAnalogSketchKit::drawBorder},   {AnalogItems::ticks, &TPAnalogSketchKit::drawTicks},
        {AnalogItems::date, &TPAnalogSketchKit::drawDate},       {AnalogItems::numbers, &TPAnalogSketchKit::drawNumbers},
        {AnalogItems::hours, &TPAnalogSketchKit::drawHours},     {AnalogItems::minutes, &TPAnalogSketchKit::drawMinutes},
        {AnalogItems::seconds, &TPAnalogSketchKit::drawSeconds},
    };
    for (const auto &[item, draw] : parts)
        draw(p, state.colorFor(number(item)), c.shadow, state.selected == number(item));
    // The scale has to be dropped before the bell is drawn, or it would be scaled as well.
    p.restore();

    // The bell is laid out in sketch coordinates.
    const int alarms = number(AnalogItems::alarms);
    TPAnalogSketchKit::drawAlarms(p, state.colorFor(alarms), c.shadow, state.selected == alarms);
}

} // namespace

SketchDescriptor TPAnalogSketchKitContoller::analogDescriptor()
{
    // The hit order is not the paint order reversed: where their areas overlap, minutes win over
    // seconds although seconds are painted on top. The background comes last and gets the points
    // no other part claims. QT_TRANSLATE_NOOP only marks the titles, which stay source text here.
    SketchDescriptor d;
    // Hit-test priority: the first area holding the point wins.
    d.parts = {
        {number(AnalogItems::alarms), TPAnalogSketchKit::getAlarmArea(), QT_TRANSLATE_NOOP("Sketch", "Alarms info")},
        {number(AnalogItems::border), TPAnalogSketchKit::getBorderArea(), QT_TRANSLATE_NOOP("Sketch", "Border")},
        {number(AnalogItems::ticks), TPAnalogSketchKit::getTicksArea(), QT_TRANSLATE_NOOP("Sketch", "Ticks")},
        {number(AnalogItems::numbers), TPAnalogSketchKit::getNumbersArea(), QT_TRANSLATE_NOOP("Sketch", "Numbers")},
        {number(AnalogItems::minutes), TPAnalogSketchKit::getMinutesArea(), QT_TRANSLATE_NOOP("Sketch", "Minutes")},
        {number(AnalogItems::seconds), TPAnalogSketchKit::getSecondsArea(), QT_TRANSLATE_NOOP("Sketch", "Seconds")},
        {number(AnalogItems::hours), TPAnalogSketchKit::getHoursArea(), QT_TRANSLATE_NOOP("Sketch", "Hours")},
        {number(AnalogItems::date), TPAnalogSketchKit::getDataArea(), QT_TRANSLATE_NOOP("Sketch", "Date")},
        {number(AnalogItems::background), TPAnalogSketchKit::getBackgroundArea(),
         QT_TRANSLATE_NOOP("Sketch", "Background")},
    };
    d.canvasSize = QSizeF(TPAnalogSketchKit::sketchCanvas, TPAnalogSketchKit::sketchCanvas);
    d.paint = &paintAnalogSketch;
    d.notificationName = QString(notificationAnalogSketchChangeSelection11225);
    // Matches the analog tab view, which starts on "analogBorder".
    d.initialPart = number(AnalogItems::border);
    return d;
}

TPAnalogSketchKitContoller::TPAnalogSketchKitContoller(QWidget *parent) : SketchNavigator(analogDescriptor(), parent)
{
}
