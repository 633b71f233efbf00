#pragma once

#include "core/ClockIdentifiers.h"

#include <functional>

class QWidget;

// The pages of the preferences window's main area, one per principal menu
// item. Each feature puts in the maker of its own page when the program
// starts; a page nobody has put in is an empty page under the item's name.
class PreferencesPages
{
public:
    using Maker = std::function<QWidget *()>;

    static void setPageMaker(PreferencesMenuItem item, Maker maker);
    // A new page for the item, owned by the caller; never null.
    static QWidget *makePage(PreferencesMenuItem item);
};
