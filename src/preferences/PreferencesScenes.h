#pragma once

// The scenes of the preferences subsystem in the shared storyboard:
// "preferencesWindow" and "aboutWindow".
namespace PreferencesScenes {
void registerScenes();
}
