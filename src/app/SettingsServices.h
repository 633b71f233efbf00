#pragma once

// Connects the program settings page and the hourly quote to the application:
// the pages' commands (user guide, taskbar entry, menu-bar items, status
// menu), shared with the first-run windows, reach the
// delegate of the running program, and the launch's quote step arms the
// hourly quote. Safe to call more than once.
void installSettingsServices();
