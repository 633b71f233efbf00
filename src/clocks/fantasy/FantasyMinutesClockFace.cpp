/*
 * Builds the fantasy engine's face on the shared minutes variant.
 */
#include "clocks/fantasy/FantasyMinutesClockFace.h"

#include "clocks/fantasy/FantasyVariant.h"

FantasyMinutesClockFace::FantasyMinutesClockFace(QWidget *parent)
    : FantasyClockFace(FantasyVariant::minutes(), parent)
{
}
