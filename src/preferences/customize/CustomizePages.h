#pragma once

#include "core/ClockTypes.h"

#include <functional>

class QWidget;

// Where the customise page gets each clock type's sketch page and panel set.
// Both belong to the type's own settings, which register their makers when
// the preferences start; a type that has not registered gets empty pages
// under its identifiers, so the pages keep their places. Every sketch page
// posts "notificationChangeCustomizePanelsSet587345" with its panel-set
// identifier each time it is shown, so the panel area follows.
class CustomizePages
{
public:
    using Maker = std::function<QWidget *()>;

    CustomizePages() = delete;

    // An empty maker forgets the type's pages.
    static void setSketchPageMaker(ClockType type, Maker maker);
    static void setPanelSetMaker(ClockType type, Maker maker);

    // A new page, owned by the caller: the registered one, or an empty page
    // while none is registered or the maker makes nothing.
    static QWidget *makeSketchPage(ClockType type);
    static QWidget *makePanelSet(ClockType type);
};
