/*
 * Holds the program's single set of hooks, built on first use.
 */
#include "app/NeighbourServices.h"

NeighbourServices &NeighbourServices::instance()
{
    static NeighbourServices services;
    return services;
}
