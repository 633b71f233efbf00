#pragma once

// What the set-up wizard needs of the page it covers.
class BreakTimeStepByStepSettingsControllerProtocol
{
public:
    virtual ~BreakTimeStepByStepSettingsControllerProtocol() = default;

    // The wizard has closed (finished or skipped) and taken itself off the
    // page: the page shows its controls again, fills them from the options,
    // re-arms the break cycle and reloads its exceptions.
    virtual void stepByStepSettingsDidClose() = 0;
};
