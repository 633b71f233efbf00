#pragma once

// Puts the break-time reminder into the program: the launch loads its options
// and arms its cycle (the delegate's neighbour services), and its settings
// page is the preferences window's Break time page.
void installBreakTimeServices();
