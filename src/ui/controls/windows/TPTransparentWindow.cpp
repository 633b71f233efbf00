/*
 * Passes geometry, style mask and title flag to the base, with dragging by the background fixed to
 * off.
 */
#include "ui/controls/windows/TPTransparentWindow.h"

TPTransparentWindow::TPTransparentWindow(const QRect &contentRect, int styleMask, QWidget *parent)
    : TPTransparentWindow(contentRect, styleMask, false, parent)
{
}

TPTransparentWindow::TPTransparentWindow(const QRect &contentRect, int styleMask, bool titleHidden, QWidget *parent)
    : TransparentWindowBase(contentRect, styleMask, false, titleHidden, parent)
{
}
