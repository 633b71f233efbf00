#pragma once

#include "ui/controls/windows/TransparentWindowBase.h"

// The movable transparent window with the closable flag in its style mask;
// the style mask it is made with is replaced.
class TransparentWindowMovableByBackgroundClosable : public TransparentWindowBase
{
    Q_OBJECT
public:
    explicit TransparentWindowMovableByBackgroundClosable(const QRect &contentRect = {},
                                                            int styleMask = WindowStyleMask::titled,
                                                            QWidget *parent = nullptr);
};
