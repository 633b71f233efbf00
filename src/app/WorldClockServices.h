#pragma once

// Puts the world clocks into the program: the desktop clocks' restore at
// launch, their re-placing after a screen change and their archive at quit
// (the delegate's neighbour services), the World clock page of the
// preferences window, and drops from the grid onto the desktop.
void installWorldClockServices();
