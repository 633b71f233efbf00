#pragma once

#include "preferences/panels/FillTypeTabView.h"

class BackgroundColorPage;
class BackgroundGradientPage;
class BackgroundPicturePage;

// The hybrid background page's fill-type tab view: the shared colour,
// gradient and picture pages over the hybrid settings, following the hybrid
// page's fill-type notification (objects in lower case).
class HybridBackgroundFillType : public FillTypeTabView
{
    Q_OBJECT
public:
    explicit HybridBackgroundFillType(QWidget *parent = nullptr);

    BackgroundColorPage *colorPage() const;
    BackgroundGradientPage *gradientPage() const;
    BackgroundPicturePage *imagePage() const;
};
