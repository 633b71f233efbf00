#pragma once

// Puts both fantasy faces' settings into the customise page: each face's
// sketch page with the size slider and theme buttons, and its part pages
// below it.
namespace FantasySettingsPages {
void registerPages();
}
