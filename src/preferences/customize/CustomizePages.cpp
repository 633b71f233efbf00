/*
 * Keeps a maker for each clock type's sketch page and panel set in one table shared by the whole
 * program, and runs it when a page is asked for. Register before the page is made: a later maker
 * does not change a widget already handed out.
 */
#include "preferences/customize/CustomizePages.h"

#include <QWidget>

#include <array>

namespace {

struct Makers
{
    std::array<CustomizePages::Maker, clockTypeCount> sketchPages;
    std::array<CustomizePages::Maker, clockTypeCount> panelSets;
};

Makers &makers()
{
    // Built on the first call, so it is ready however early a maker is registered.
    static Makers m;
    return m;
}

// What the maker makes, else an empty page under the given name.
QWidget *madeBy(const CustomizePages::Maker &maker, const QString &name)
{
    // An empty maker is never called, as calling an empty std::function throws.
    if (QWidget *made = maker ? maker() : nullptr)
        return made;
    auto *page = new QWidget;
    page->setObjectName(name);
    return page;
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
    return madeBy(makers().sketchPages[size_t(clockTypeIndex(type))], QString(clockTypeRow(type).sketchIdentifier));
}

QWidget *CustomizePages::makePanelSet(ClockType type)
{
    return madeBy(makers().panelSets[size_t(clockTypeIndex(type))], QString(clockTypeRow(type).panelSetIdentifier));
}
