/*
 * Puts a menu of element groups beside a stack of pages, both filled from the one table in
 * InterfaceColorActions. A chosen row goes through showElement() to the stack. The link rests on
 * order alone: the row number is used as the stack index, so titles and pages must be added in the
 * same order.
 */
#include "preferences/interface/CustomInterfaceEditor.h"

#include "platform/NotificationCenter.h"
#include "preferences/interface/InterfaceColorActions.h"
#include "preferences/interface/InterfaceColorsPage.h"
#include "preferences/interface/SaveANewColorInterfaceTheme.h"
#include "ui/controls/navigation/SettingsMenuView.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/InterfaceColors.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

// Members are built in the order the header declares them: the menu background must exist before
// the table it holds, and the stack before the save page.
CustomInterfaceEditor::CustomInterfaceEditor(QWidget *parent)
    : QWidget(parent),
      m_menuBackground(new FilledView(this)),
      m_elementsTable(new SettingsMenuView(m_menuBackground)),
      m_pageStack(new QStackedWidget(this)),
      m_savePage(new SaveANewColorInterfaceTheme(m_pageStack))
{
    setObjectName(QStringLiteral("CustomInterfaceEditor"));
    m_elementsTable->setObjectName(QStringLiteral("CustomInterfaceChangeableElementsTable"));
    m_pageStack->setObjectName(QStringLiteral("CustomInterfaceElementsTabViewController"));

    m_menuBackground->setFixedWidth(menuWidth);
    m_menuBackground->setCornerRadius(8);
    auto *menuColumn = new QVBoxLayout(m_menuBackground);
    menuColumn->setContentsMargins(0, 16, 0, 16);
    menuColumn->addWidget(m_elementsTable);
    m_elementsTable->setTableItemTitles(InterfaceColorActions::elementTitles());

    for (const InterfaceColorActions::Page &page : InterfaceColorActions::pages())
        m_pageStack->addWidget(new InterfaceColorsPage(page, m_pageStack));
    // Added after the eight colour pages, so it gets index 8, the row of the "Save" title that
    // elementTitles() puts last.
    m_pageStack->addWidget(m_savePage);
    m_pageStack->setCurrentIndex(0);
    // The menu's signal is not connected yet, so the stack and the menu are each set to the first
    // row by hand.
    m_elementsTable->selectRow(0);

    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(20, 20, 20, 20);
    root->setSpacing(20);
    root->addWidget(m_menuBackground);
    root->addWidget(m_pageStack, 1);

    connect(m_elementsTable, &SettingsMenuView::menuDidSelectNewItem, this, &CustomInterfaceEditor::showElement);
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::verticalMenuRedraw),
                                                    [this](const Notification &) { updateMenuBackground(); });
    // Takes the colour already in force; the observer above only hears of later ones.
    updateMenuBackground();
}

InterfaceColorsPage *CustomInterfaceEditor::colorsPage(int row) const
{
    // The stack gives null for an index it does not have, and the cast gives null for the save
    // page at row 8, so callers must check the result.
    return qobject_cast<InterfaceColorsPage *>(m_pageStack->widget(row));
}

void CustomInterfaceEditor::showElement(int row)
{
    if (row >= 0 && row < m_pageStack->count())
        m_pageStack->setCurrentIndex(row);
}

void CustomInterfaceEditor::updateMenuBackground()
{
    m_menuBackground->setBackgroundColor(InterfaceColors::verticalMenuBackgroundColor());
    m_menuBackground->update();
}
