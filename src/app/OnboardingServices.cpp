/*
 * Registers the two onboarding views as storyboard scenes, then points the matching hooks at those
 * scenes. A hook does not build its view itself: each call asks the storyboard by identifier,
 * which must match the registered one.
 */
#include "app/OnboardingServices.h"

#include "app/NeighbourServices.h"
#include "preferences/onboarding/InfoTipsViewController.h"
#include "preferences/onboarding/WhatsNewController.h"
#include "ui/windows/Storyboard.h"

void installOnboardingServices()
{
    NeighbourServices &services = NeighbourServices::instance();
    Storyboard::registerScene(QStringLiteral("infoTips"), [] { return new InfoTipsViewController; });
    Storyboard::registerScene(QStringLiteral("whatsNew"), [] { return new WhatsNewController; });
    services.makeInfoTipsViewController = [] { return Storyboard::instantiate(QStringLiteral("infoTips")); };
    services.makeWhatsNewController = [] { return Storyboard::instantiate(QStringLiteral("whatsNew")); };
}
