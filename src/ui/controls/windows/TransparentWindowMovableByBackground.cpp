/*
 * Builds a base window that is movable and hides its title, whatever style mask the caller passes.
 */
#include "ui/controls/windows/TransparentWindowMovableByBackground.h"

TransparentWindowMovableByBackground::TransparentWindowMovableByBackground(const QRect &contentRect, int styleMask,
                                                                               QWidget *parent)
    : TransparentWindowBase(contentRect, WindowStyleMask::fullSizeContentView, true, true, parent)
{
    Q_UNUSED(styleMask);
}
