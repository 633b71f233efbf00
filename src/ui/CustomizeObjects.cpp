/*
 * Builds the one shared instance on the first call to shared().
 */
#include "ui/CustomizeObjects.h"

CustomizeObjects &CustomizeObjects::shared()
{
    static CustomizeObjects instance;
    return instance;
}
