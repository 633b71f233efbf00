#pragma once

#include "ui/controls/windows/TransparentWindowBase.h"

// A transparent window with full-size content only and a hidden title that
// moves when its background is dragged; the style mask it is made with is
// replaced.
class TransparentWindowMovableByBackground : public TransparentWindowBase
{
    Q_OBJECT
public:
    explicit TransparentWindowMovableByBackground(const QRect &contentRect = {},
                                                    int styleMask = WindowStyleMask::titled, QWidget *parent = nullptr);
};
