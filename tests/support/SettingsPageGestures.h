#pragma once

// The user's ways of working a settings page in tests: the page shown as the
// panel area holds it, a colour picked in the shared colour panel, an entry
// picked from a pop-up's list, and a preferences window for the sheets and
// the image editor to slide into.

#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/SlidingSheet.h"

#include <QApplication>
#include <QColorDialog>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>

namespace settings_page_test {

// A page inside the panels' background, as the tab view holds it.
template <class Page>
struct Shown
{
    QWidget host;
    Page *page;

    Shown() : page(new Page)
    {
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, InterfaceColors::preferencesRightPanelsBackground());
        host.setPalette(palette);
        host.setAutoFillBackground(true);
        host.resize(860, 330);
        host.show();
    }
    // Leaves and comes back, as a sketch click on another part and back does.
    void showAgain()
    {
        page->hide();
        page->show();
    }
};

// The user picks a colour in the shared colour panel for this well.
inline void pickColour(RoundColorWell *well, const QColor &colour)
{
    well->activate();
    RoundColorWellBase::sharedColorPanel()->setCurrentColor(colour);
    well->deactivate();
    RoundColorWellBase::sharedColorPanel()->hide();
}

inline void pressAt(QWidget *w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// The user opens the pop-up's list and picks the entry; false when the list
// has no such entry.
inline bool pick(PopUpBorderedButton *button, const QString &entry)
{
    pressAt(button);
    CustomPopoverWithButtons *list = button->popupViewWithButtons();
    if (!list)
        return false;
    for (PopButton *row : list->rows()) {
        if (row->fullTitle() == entry) {
            pressAt(row);
            return true;
        }
    }
    list->hide();
    return false;
}

// A preferences window for the image editor to slide into, for the life of
// a test; the slide is short.
struct PreferencesWindow
{
    QWidget window;

    PreferencesWindow()
    {
        SlidingSheet::setDuration(40);
        window.resize(900, 640);
        window.show();
        preferencesWindowController() = &window;
    }
    ~PreferencesWindow() { preferencesWindowController().clear(); }
};

} // namespace settings_page_test
