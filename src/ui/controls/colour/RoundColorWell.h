#pragma once

#include "ui/controls/colour/RoundColorWellBase.h"

// The themed round colour well: the swatch inside a ring in the live colour
// well border colour, redrawn when that colour changes.
class RoundColorWell : public RoundColorWellBase
{
    Q_OBJECT
public:
    explicit RoundColorWell(QWidget *parent = nullptr);
    QColor borderColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
