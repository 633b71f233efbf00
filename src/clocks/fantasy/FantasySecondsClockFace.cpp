/*
 * Builds the fantasy engine's face on the shared seconds variant.
 */
#include "clocks/fantasy/FantasySecondsClockFace.h"

#include "clocks/fantasy/FantasyVariant.h"

FantasySecondsClockFace::FantasySecondsClockFace(QWidget *parent)
    : FantasyClockFace(FantasyVariant::seconds(), parent)
{
}
