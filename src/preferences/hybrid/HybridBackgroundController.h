#pragma once

#include "preferences/panels/BackgroundPanel.h"

class HybridBackgroundFillType;

// The hybrid clock's background page: the background switch, fill type and
// opacity over the hybrid live settings, with the fill-type tab view beside
// them.
class HybridBackgroundController : public BackgroundPanel
{
    Q_OBJECT
public:
    explicit HybridBackgroundController(QWidget *parent = nullptr);

    HybridBackgroundFillType *fillTypeView() const { return m_fillType; }

private:
    HybridBackgroundFillType *m_fillType;
};
