#pragma once

#include "core/ClockIdentifiers.h"

#include <QWidget>

#include <functional>

class AnalogPreferencesThemesSelectionController;

// The preferences window's analog themes page: a frame around the analog
// themes carousel, which does the work.
class LoadAnalogThemesController : public QWidget
{
    Q_OBJECT
public:
    explicit LoadAnalogThemesController(QWidget *parent = nullptr);

    AnalogPreferencesThemesSelectionController *selection() const { return m_selection; }

    // Puts this page in as the window's "analogThemesSubmenuItem" page through
    // the window's page table, which lives above this folder:
    // registerPage(&PreferencesPages::setPageMaker).
    using PageRegistrar = std::function<void(PreferencesMenuItem, std::function<QWidget *()>)>;
    static void registerPage(const PageRegistrar &put);

private:
    AnalogPreferencesThemesSelectionController *m_selection;
};
