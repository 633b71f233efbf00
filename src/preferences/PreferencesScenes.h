#pragma once

// The scenes of the preferences subsystem in the shared storyboard:
// "preferencesWindow", "aboutWindow" and "customInterfaceWindow"; and the
// makers of the preferences pages that the subsystem builds up.
namespace PreferencesScenes {
void registerScenes();
}
