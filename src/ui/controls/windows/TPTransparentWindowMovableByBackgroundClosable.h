#pragma once

#include "ui/controls/windows/TransparentWindowBase.h"

// The movable transparent window with the closable flag in its style mask;
// the style mask it is made with is replaced.
class TPTransparentWindowMovableByBackgroundClosable : public TransparentWindowBase
{
    Q_OBJECT
public:
    explicit TPTransparentWindowMovableByBackgroundClosable(const QRect &contentRect = {},
                                                            int styleMask = WindowStyleMask::titled,
                                                            QWidget *parent = nullptr);
};
