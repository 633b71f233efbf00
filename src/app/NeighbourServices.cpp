#include "app/NeighbourServices.h"

bool isBreakScreenShowing = false;
bool infoTipShown = false;
int worldClockStyle = 0;
bool worldClockDayNightAsIcon = false;
bool worldClockUses12HourFormat = false;

NeighbourServices &NeighbourServices::instance()
{
    static NeighbourServices services;
    return services;
}
