/*
 * Builds a movable window with a hidden title whose mask is fixed at 0x8000 | 0x2 = 0x8002, so
 * styleMask() returns that and not the caller's argument.
 */
#include "ui/controls/windows/TransparentWindowMovableByBackgroundClosable.h"

TransparentWindowMovableByBackgroundClosable::TransparentWindowMovableByBackgroundClosable(const QRect &contentRect,
                                                                                               int styleMask,
                                                                                               QWidget *parent)
    : TransparentWindowBase(contentRect, WindowStyleMask::fullSizeContentView | WindowStyleMask::closable, true, true,
                            parent)
{
    Q_UNUSED(styleMask);
}
