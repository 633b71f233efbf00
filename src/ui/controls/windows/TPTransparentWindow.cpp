#include "ui/controls/windows/TPTransparentWindow.h"

TPTransparentWindow::TPTransparentWindow(const QRect &contentRect, int styleMask, QWidget *parent)
    : TransparentWindowBase(contentRect, styleMask, false, false, parent)
{
}
