#pragma once

#include "preferences/panels/FillTypeTabView.h"

class AnalogBackgroundTypeColorController;
class AnalogBackgroundTypeGradientController;
class AnalogBackgroundTypeImageController;

// The analog background page's fill-type tab view: the colour, gradient and
// image pages, following "notificationAnalogBackgroundPanelChangeFillType"
// ("color", "gradient", anything else the image page). Starts on "color".
class AnalogBackgroundFillType : public FillTypeTabView
{
    Q_OBJECT
public:
    explicit AnalogBackgroundFillType(QWidget *parent = nullptr);

    AnalogBackgroundTypeColorController *colorPage() const { return m_color; }
    AnalogBackgroundTypeGradientController *gradientPage() const { return m_gradient; }
    AnalogBackgroundTypeImageController *imagePage() const { return m_image; }

private:
    AnalogBackgroundTypeColorController *m_color;
    AnalogBackgroundTypeGradientController *m_gradient;
    AnalogBackgroundTypeImageController *m_image;
};
