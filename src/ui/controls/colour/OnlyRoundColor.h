#pragma once

#include "ui/controls/colour/RoundColorWellBase.h"

// The plain round colour well: the swatch inside a white ring, no theme.
class OnlyRoundColor : public RoundColorWellBase
{
    Q_OBJECT
public:
    explicit OnlyRoundColor(QWidget *parent = nullptr) : RoundColorWellBase(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
};
