#pragma once

#include "core/LayerAnimation.h"

class QWidget;

// The sideways shake that draws attention to an error message: offsets of
// 0, 10, -10, 10, -5, 5, -5, 0 points added to the view's position.
LayerAnimation shakeAnimation(double duration);

// Shakes the view for `duration` seconds; a shake started while another runs
// replaces it, and the view always comes to rest where it stood before.
void shakeView(QWidget *view, double duration);
