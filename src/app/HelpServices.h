#pragma once

// Puts the user guide's operations into the delegate's neighbour services:
// the guide's view for the help window, and the launch's check of the help
// site for newer pages.
void installHelpServices();
