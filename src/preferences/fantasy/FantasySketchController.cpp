/*
 * Turns a face's variant into the descriptor its sketch runs on: hit areas, canvas, paint routine,
 * selection name and first part. One lookup gives each part its area, label and drawing, and both
 * hit-testing and painting use it, though each goes through the parts in its own order.
 */
#include "preferences/fantasy/FantasySketchController.h"

#include "core/ClockIdentifiers.h"
#include "preferences/fantasy/FantasySettingsVariant.h"
#include "preferences/fantasy/FantasySketchKit.h"

namespace {

using FantasySketchDraw = void (*)(QPainter &, const QColor &, const QColor &, bool);

struct FantasySketchPart
{
    QPainterPath area;
    const char *labelKey;
    // Null for the background, whose drawing also takes a hover flag and so does not fit this
    // signature.
    FantasySketchDraw draw;
};

FantasySketchPart fantasySketchPart(const FantasySettingsVariant &v, FantasyItems item)
{
    using K = FantasySketchKit;
    switch (item) {
    case FantasyItems::border:
        return {K::getBorderArea(), QT_TRANSLATE_NOOP("Sketch", "Border"), &K::drawBorder};
    case FantasyItems::date:
        return {K::getDateArea(), QT_TRANSLATE_NOOP("Sketch", "Date"), &K::drawDate};
    case FantasyItems::ticks:
        return {K::getTicksArea(v.ticksAreaHasGap), QT_TRANSLATE_NOOP("Sketch", "Ticks"), &K::drawTicks};
    case FantasyItems::weekDays:
        return {K::getWeekDaysArea(), QT_TRANSLATE_NOOP("Sketch", "Week days"), &K::drawWeekDays};
    case FantasyItems::hours:
        return {K::getHoursArea(), QT_TRANSLATE_NOOP("Sketch", "Hours"), &K::drawHours};
    case FantasyItems::minutes:
    case FantasyItems::seconds: {
        // Area and drawing follow the role, the label follows the part: on Fantasy Minutes,
        // minutes gets the large ring and seconds the value dial; on Fantasy Seconds they swap.
        const bool bigRing = item == v.bigRingPart;
        const char *label = item == FantasyItems::minutes ? QT_TRANSLATE_NOOP("Sketch", "Minutes")
                                                          : QT_TRANSLATE_NOOP("Sketch", "Seconds");
        return {bigRing ? K::getBigRingArea() : K::getValueDialArea(), label,
                bigRing ? &K::drawBigRing : &K::drawValueDial};
    }
    case FantasyItems::background:
        return {K::getBackgroundArea(), QT_TRANSLATE_NOOP("Sketch", "Background"), nullptr};
    case FantasyItems::alarms:
        return {K::getAlarmArea(), QT_TRANSLATE_NOOP("Sketch", "Alarms info"), &K::drawAlarms};
    }
    return {};
}

} // namespace

SketchDescriptor FantasySketchController::fantasyDescriptor(const FantasySettingsVariant &variant)
{
    SketchDescriptor d;
    // The order of pushing is the order of hit-testing; the raw number goes along to identify the
    // part whatever its place in the list.
    for (FantasyItems item : variant.hitOrder) {
        const FantasySketchPart part = fantasySketchPart(variant, item);
        d.parts.push_back({rawNumber(item), part.area, part.labelKey});
    }
    d.canvasOrigin = QPointF(0, 0);
    d.canvasSize = QSizeF(380, 380);
    // The closure keeps a reference, so the variant must outlive the descriptor, as the two static
    // tables do.
    d.paint = [&variant](QPainter &p, const SketchPaintState &state) {
        const SketchColors &c = state.colors;
        const int background = rawNumber(FantasyItems::background);
        // Painted first, since its disc lies under the other parts and would cover them.
        FantasySketchKit::drawBackground(p, c.backgroundFill(), c.backgroundShade(), state.isHovered(background),
                                         state.selected == background);
        using I = FantasyItems;
        // The background must stay out of this list: its draw pointer is null and the call below
        // does not check.
        for (I item : {I::border, I::date, I::ticks, I::weekDays, I::hours, I::minutes, I::seconds, I::alarms}) {
            const int number = rawNumber(item);
            fantasySketchPart(variant, item).draw(p, state.colorFor(number), c.shadow, state.selected == number);
        }
    };
    d.notificationName = QString(variant.selectionName);
    d.initialPart = rawNumber(FantasyItems::border);
    return d;
}

FantasySketchController::FantasySketchController(const FantasySettingsVariant &variant, QWidget *parent)
    : SketchNavigator(fantasyDescriptor(variant), parent)
{
}
