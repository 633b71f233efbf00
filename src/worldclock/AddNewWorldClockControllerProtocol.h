#pragma once

class ClockInfo;

// What the time converter's pair picker hands its chosen pair to.
class AddNewWorldClockControllerProtocol
{
public:
    virtual ~AddNewWorldClockControllerProtocol() = default;
    virtual void addConverterPair(const ClockInfo &firstCity, const ClockInfo &secondCity) = 0;
};
