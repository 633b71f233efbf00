#include "preferences/customize/CustomizePages.h"

#include "preferences/customize/ClockPanelsPlaceholder.h"
#include "preferences/customize/ClockSketchPlaceholder.h"

#include <array>

namespace {

struct Makers
{
    std::array<CustomizePages::Maker, clockTypeCount> sketchPages;
    std::array<CustomizePages::Maker, clockTypeCount> panelSets;
};

Makers &makers()
{
    static Makers m;
    return m;
}

QWidget *madeBy(const CustomizePages::Maker &maker)
{
    return maker ? maker() : nullptr;
}

} // namespace

void CustomizePages::setSketchPageMaker(ClockType type, Maker maker)
{
    makers().sketchPages[size_t(clockTypeIndex(type))] = std::move(maker);
}

void CustomizePages::setPanelSetMaker(ClockType type, Maker maker)
{
    makers().panelSets[size_t(clockTypeIndex(type))] = std::move(maker);
}

QWidget *CustomizePages::makeSketchPage(ClockType type)
{
    if (QWidget *page = madeBy(makers().sketchPages[size_t(clockTypeIndex(type))]))
        return page;
    return new ClockSketchPlaceholder(type);
}

QWidget *CustomizePages::makePanelSet(ClockType type)
{
    if (QWidget *panels = madeBy(makers().panelSets[size_t(clockTypeIndex(type))]))
        return panels;
    return new ClockPanelsPlaceholder(type);
}
