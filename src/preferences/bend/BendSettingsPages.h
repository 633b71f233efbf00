#pragma once

// Puts the bend settings into the customise page: the sketch page with the
// size slider and theme buttons, and the part pages below it.
namespace BendSettingsPages {
void registerPages();
}
