#pragma once

#include "preferences/panels/FillTypeTabView.h"

class BackgroundColorPage;
class BackgroundGradientPage;
class BackgroundPicturePage;

// The digital background page's fill-type tab view: the shared colour,
// gradient and picture pages over the digital settings, following the
// digital page's fill-type notification.
class DigitalBackgroundFillType : public FillTypeTabView
{
    Q_OBJECT
public:
    explicit DigitalBackgroundFillType(QWidget *parent = nullptr);

    BackgroundColorPage *colorPage() const;
    BackgroundGradientPage *gradientPage() const;
    BackgroundPicturePage *imagePage() const;
};
