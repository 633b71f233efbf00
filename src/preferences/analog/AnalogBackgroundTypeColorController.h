#pragma once

#include "preferences/panels/BackgroundColorPage.h"

// The analog background's solid-colour page in the fill-type tab view.
class AnalogBackgroundTypeColorController : public BackgroundColorPage
{
    Q_OBJECT
public:
    explicit AnalogBackgroundTypeColorController(QWidget *parent = nullptr);
};
