#pragma once

#include "ui/controls/windows/TransparentWindowBase.h"

// A transparent window that keeps the style mask it is made with and cannot
// be dragged by its background.
class TransparentWindow : public TransparentWindowBase
{
    Q_OBJECT
public:
    explicit TransparentWindow(const QRect &contentRect = {}, int styleMask = WindowStyleMask::titled,
                                 QWidget *parent = nullptr);

protected:
    // For windows that also hide their title.
    TransparentWindow(const QRect &contentRect, int styleMask, bool titleHidden, QWidget *parent);
};
