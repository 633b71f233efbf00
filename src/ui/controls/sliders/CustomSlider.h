#pragma once

#include "ui/controls/sliders/ThemedSliderBase.h"

// A flat slider in two colours of its own, handed to its cell whenever they
// are set; with a cell of another kind it keeps them and draws as that cell does.
class CustomSlider : public ThemedSliderBase
{
    Q_OBJECT
public:
    explicit CustomSlider(QWidget *parent = nullptr);

    void setActiveColor(const QColor &c);
    void setInactiveColor(const QColor &c);
    void updateProperties();
};
