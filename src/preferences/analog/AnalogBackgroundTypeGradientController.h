#pragma once

#include "preferences/panels/BackgroundGradientPage.h"

// The analog background's gradient page in the fill-type tab view.
class AnalogBackgroundTypeGradientController : public BackgroundGradientPage
{
    Q_OBJECT
public:
    explicit AnalogBackgroundTypeGradientController(QWidget *parent = nullptr);
};
