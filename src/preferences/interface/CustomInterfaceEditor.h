#pragma once

#include <QWidget>

class InterfaceColorsPage;
class QStackedWidget;
class SaveANewColorInterfaceTheme;
class FilledView;
class SettingsMenuView;

// The interface-element editor: a vertical menu of the nine element groups
// ("Popovers" … "Save") beside the stack of their pages. Choosing a row shows
// the page of the same index in this editor's own stack, so two editors open
// at once never switch each other's pages. The first page shows first.
class CustomInterfaceEditor : public QWidget
{
    Q_OBJECT
public:
    static constexpr int menuWidth = 210;

    explicit CustomInterfaceEditor(QWidget *parent = nullptr);

    SettingsMenuView *elementsTable() const { return m_elementsTable; }
    QStackedWidget *pageStack() const { return m_pageStack; }
    // The colour page of the given element-table row (0 to 7); none otherwise.
    InterfaceColorsPage *colorsPage(int row) const;
    SaveANewColorInterfaceTheme *savePage() const { return m_savePage; }

    // Row choice: a row without a page (or -1) changes nothing.
    void showElement(int row);

private:
    void updateMenuBackground();

    FilledView *m_menuBackground;
    SettingsMenuView *m_elementsTable;
    QStackedWidget *m_pageStack;
    SaveANewColorInterfaceTheme *m_savePage;
};
