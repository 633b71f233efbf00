#include "app/OnboardingServices.h"

#include "app/NeighbourServices.h"
#include "preferences/onboarding/InfoTipsViewController.h"
#include "preferences/onboarding/WhatsNewController.h"

void installOnboardingServices()
{
    NeighbourServices &services = NeighbourServices::instance();
    services.makeInfoTipsViewController = [] { return new InfoTipsViewController; };
    services.makeWhatsNewController = [] { return new WhatsNewController; };
}
