/*
 * Links a list of section titles to the delegate's stack, with the row number serving directly as
 * the tab index.
 */
#include "breaktime/settings/BreakTimeMenuView.h"

#include <QStackedWidget>

BreakTimeMenuView::BreakTimeMenuView(QWidget *parent) : SettingsMenuView(parent)
{
    setTableItemTitles({QStringLiteral("General"), QStringLiteral("Schedule"), QStringLiteral("Appearance"),
                        QStringLiteral("Exceptions")});
    // The delegate is read at selection time, so it can be set later.
    connect(this, &SettingsMenuView::menuDidSelectNewItem, this, [this](int row) {
        if (m_pageDelegate && row >= 0)
            m_pageDelegate->optionsTabView()->setCurrentIndex(row);
    });
}
