#pragma once

#include "clocks/fantasy/FantasyClockFace.h"

// The Fantasy Minutes face: the fantasy engine with its minutes variant.
class FantasyMinutesClockFace : public FantasyClockFace
{
    Q_OBJECT
public:
    explicit FantasyMinutesClockFace(QWidget *parent = nullptr);
};
