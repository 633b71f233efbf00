/*
 * Passes geometry, style mask and title flag to the base, with dragging by the background fixed to
 * off.
 */
#include "ui/controls/windows/TransparentWindow.h"

TransparentWindow::TransparentWindow(const QRect &contentRect, int styleMask, QWidget *parent)
    : TransparentWindow(contentRect, styleMask, false, parent)
{
}

TransparentWindow::TransparentWindow(const QRect &contentRect, int styleMask, bool titleHidden, QWidget *parent)
    : TransparentWindowBase(contentRect, styleMask, false, titleHidden, parent)
{
}
