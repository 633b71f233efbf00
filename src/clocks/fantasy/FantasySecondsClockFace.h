#pragma once

#include "clocks/fantasy/FantasyClockFace.h"

// The Fantasy Seconds face: the fantasy engine with its seconds variant.
class FantasySecondsClockFace : public FantasyClockFace
{
    Q_OBJECT
public:
    explicit FantasySecondsClockFace(QWidget *parent = nullptr);
};
