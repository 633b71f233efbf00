#pragma once

#include "preferences/panels/BackgroundPanel.h"

class BackgroundColorPage;
class BackgroundGradientPage;
class BackgroundPicturePage;
class FillTypeTabView;

// The bend clock's background page: the background switch, fill type and
// opacity over the bend live settings, beside the fill-type tab view of the
// shared colour, gradient and picture pages, which follows the fill type
// posted by its title ("Color", "Gradient", "Image"). The picture page
// crops for the bend face and shows the shared recent pictures.
class BendBackgroundController : public BackgroundPanel
{
    Q_OBJECT
public:
    explicit BendBackgroundController(QWidget *parent = nullptr);

    FillTypeTabView *fillTypeView() const { return m_fillType; }
    BackgroundColorPage *colorPage() const;
    BackgroundGradientPage *gradientPage() const;
    BackgroundPicturePage *imagePage() const;

private:
    FillTypeTabView *m_fillType;
};
