#pragma once

#include "ui/controls/sliders/ThemedSliderBase.h"

// The settings pages' slider in the live slider colours, redrawn when either
// of them changes. Its own two colours are kept but not drawn with.
class Slider : public ThemedSliderBase
{
    Q_OBJECT
public:
    explicit Slider(QWidget *parent = nullptr);

    void setActiveColor(const QColor &c);
    void setInactiveColor(const QColor &c);
    void updateProperties() { update(); }
};
