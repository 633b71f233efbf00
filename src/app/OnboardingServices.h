#pragma once

// Puts the tip panel and the what's-new content into the delegate's hooks;
// their switches reach the program through the commands the settings
// services install.
void installOnboardingServices();
