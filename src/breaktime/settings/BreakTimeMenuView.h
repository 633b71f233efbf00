#pragma once

#include "ui/controls/navigation/SettingsMenuView.h"

class QStackedWidget;

// The page whose sections the break-time menu switches.
class BreakTimeMenuViewDelegate
{
public:
    virtual ~BreakTimeMenuViewDelegate() = default;
    // One tab per menu row, in row order.
    virtual QStackedWidget *optionsTabView() const = 0;
};

// The break settings' vertical menu: the settings page's menu with one row
// per section ("General", "Schedule", "Appearance", "Exceptions" unless
// replaced). Selecting row i shows tab i of the delegate's tab view; a
// selection that leaves no row keeps the current tab.
class BreakTimeMenuView : public SettingsMenuView
{
    Q_OBJECT
public:
    explicit BreakTimeMenuView(QWidget *parent = nullptr);

    // Not owned; the delegate must outlive the menu or be cleared first.
    BreakTimeMenuViewDelegate *delegate() const { return m_pageDelegate; }
    void setDelegate(BreakTimeMenuViewDelegate *delegate) { m_pageDelegate = delegate; }

private:
    BreakTimeMenuViewDelegate *m_pageDelegate = nullptr;
};
