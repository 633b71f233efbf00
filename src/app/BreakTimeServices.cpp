/*
 * Hands the break-time code to the parts of the program that call on it. The shared
 * NeighbourServices object and the preferences receive lambdas that do their work when called,
 * while the storyboard gets the wizard's maker under a scene name.
 */
#include "app/BreakTimeServices.h"

#include "app/NeighbourServices.h"
#include "breaktime/BreakTimeMechanism.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/BreakTimeWindow.h"
#include "breaktime/settings/BreakTimeController.h"
#include "breaktime/settings/BreakTimeStepByStepSettingsController.h"
#include "preferences/PreferencesPages.h"
#include "ui/windows/Storyboard.h"

void installBreakTimeServices()
{
    NeighbourServices &services = NeighbourServices::instance();
    services.loadBreakTimeOptions = [] { BreakTimeOptions::loadBreakTimeOptions(); };
    services.armBreakTimer = [] { BreakTimeMechanism::armBreakTimer(); };
    PreferencesPages::setPageMaker(PreferencesMenuItem::breakTimeMenuItem, [] { return new BreakTimeController; });
    // The break screen, which every break opens through.
    BreakTimeWindow::registerScene();
    // The set-up wizard the break page opens, through the storyboard.
    Storyboard::registerScene(QStringLiteral("breakTimeWizard"),
                              [] { return new BreakTimeStepByStepSettingsController; });
    // The storyboard returns a plain QWidget, so the cast recovers the wizard's type before the
    // asking page becomes its delegate. Null or a widget of another type fails the cast and is
    // returned as it came.
    BreakTimeController::setWizardMaker([](BreakTimeController *page) -> QWidget * {
        QWidget *made = Storyboard::instantiate(QStringLiteral("breakTimeWizard"));
        if (auto *wizard = qobject_cast<BreakTimeStepByStepSettingsController *>(made))
            wizard->setDelegate(page);
        return made;
    });
}
