#pragma once

// Puts the digital settings into the customise page: the sketch page with the
// size slider and theme buttons, and the part pages below it.
namespace DigitalSettingsPages {
void registerPages();
}
