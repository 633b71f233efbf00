#pragma once

// Puts the hybrid settings into the customise page: the sketch page with the
// size slider and theme buttons, and the part pages below it.
namespace HybridSettingsPages {
void registerPages();
}
