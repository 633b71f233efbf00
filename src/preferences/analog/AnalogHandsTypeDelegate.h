#pragma once

class AnalogHandsType;

// Told by the hand-style grid when a click picks another cell.
class AnalogHandsTypeDelegate
{
public:
    virtual void handsTypeDidChangeSelection(AnalogHandsType *control) = 0;

protected:
    ~AnalogHandsTypeDelegate() = default;
};
