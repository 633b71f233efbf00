#pragma once

#include "ui/controls/sliders/ThemedSliderBase.h"

// The settings pages' slider in the live slider colours, redrawn when either
// of them changes. Its own two colours are kept but not drawn with.
class TPSlider : public ThemedSliderBase
{
    Q_OBJECT
public:
    explicit TPSlider(QWidget *parent = nullptr);

    void setActiveColor(const QColor &c);
    void setInactiveColor(const QColor &c);
    void updateProperties() { update(); }
};
