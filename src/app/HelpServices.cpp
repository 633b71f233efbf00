/*
 * Fills the shared NeighbourServices object with the guide's lambdas and registers the help
 * window's scene, so each is made or run only when asked for.
 */
#include "app/HelpServices.h"

#include "app/NeighbourServices.h"
#include "preferences/help/HelpViewController.h"
#include "preferences/help/HelpWindow.h"
#include "ui/windows/Storyboard.h"

void installHelpServices()
{
    NeighbourServices &services = NeighbourServices::instance();
    services.makeHelpViewController = [] { return new HelpViewController; };
    services.downloadLastVersionInfo = [] { HelpViewController::updateHelpIfNeeded(); };
    Storyboard::registerScene(QString::fromLatin1(HelpWindow::sceneIdentifier), [] { return HelpWindow::make(); });
}
