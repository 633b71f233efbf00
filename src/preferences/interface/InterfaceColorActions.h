#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The colour actions of the interface-element editor, one row per colour
// well, grouped by the page that shows them. An action stores the well's
// colour through the interface colour setter, which posts that colour's
// notification, so every themed control follows at once. Nothing is saved.
class InterfaceColorActions
{
public:
    struct Action
    {
        // The action's name, also the well's object name.
        const char *name;
        // The caption beside the well.
        const char *caption;
        // The interface colour the well starts from.
        QColor (*current)();
        // Stores the colour and announces it.
        void (*apply)(const QColor &color);
    };

    struct Page
    {
        // The row of the element table that shows the page.
        const char *title;
        // The page's object name.
        const char *name;
        QList<Action> actions;
        // The page of the panel controls: it also offers the title alignment and shows a sample of each control.
        bool panelControls = false;
    };

    InterfaceColorActions() = delete;

    // The eight colour pages in the element table's order.
    static const QList<Page> &pages();
    // Every action of every page, in page order.
    static QList<Action> all();
    // The action of that name; false when there is none.
    static bool perform(const QString &name, const QColor &color);

    // Title of the element table's last row, the save page.
    static constexpr const char *saveTitle = "Save";
    // The element table's nine titles: the colour pages, then the save page.
    static QStringList elementTitles();

    // Broadcasts the title labels' alignment: 1 (right) for the second item
    // of the alignment choice, 0 (left) for any other; nothing is stored.
    static void changeAlingnment(int indexOfSelectedItem);
};
