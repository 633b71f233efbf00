#pragma once

#include "preferences/panels/BorderPanel.h"

// The hybrid clock's border page: outline colour and width; the face is
// round, so there is no corner radius to set.
class HybridBorderController : public BorderPanel
{
    Q_OBJECT
public:
    explicit HybridBorderController(QWidget *parent = nullptr);
};
