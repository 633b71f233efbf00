#pragma once

#include "preferences/panels/BorderPanel.h"

// The bend clock's border page: the ring's colour and width. The bend
// border is always round, so the page offers no corner radius.
class BendBorderController : public BorderPanel
{
    Q_OBJECT
public:
    explicit BendBorderController(QWidget *parent = nullptr);
};
