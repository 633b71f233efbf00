/*
 * Ties the shared save-theme sheet to the analog clock type; present() picks the host and
 * presentIn() makes the sheet.
 */
#include "preferences/analog/SaveAnalogThemeController.h"

#include "ui/windows/SlidingSheet.h"

SaveAnalogThemeController::SaveAnalogThemeController(QWidget *parent) : SaveThemeSheet(ClockType::Analog, parent) {}

SaveAnalogThemeController *SaveAnalogThemeController::present()
{
    return presentIn(SlidingSheet::host());
}

// A null result passes through the cast as null.
SaveAnalogThemeController *SaveAnalogThemeController::presentIn(QWidget *host)
{
    return static_cast<SaveAnalogThemeController *>(SaveThemeSheet::presentIn(host, new SaveAnalogThemeController));
}
