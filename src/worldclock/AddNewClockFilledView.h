#pragma once

#include "ui/controls/views/FilledView.h"

// The panel behind the add-clock view's controls. It draws as any filled
// panel and swallows every click and pointer move that reaches it, so the
// world-clock grid underneath never sees a click meant for the popover.
class AddNewClockFilledView : public FilledView
{
    Q_OBJECT
public:
    using FilledView::FilledView;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
