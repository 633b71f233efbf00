#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

// The keyboard focus of a panel laid over a window, given back when the panel
// closes to the control that had it when the panel opened (as a rule the
// button that opened it). Without it the focus falls to wherever the
// window's focus chain goes on from the panel, and a keyboard user has to
// find the way back.
class FocusReturn
{
public:
    // Keeps the control that has the focus now.
    void keep() { m_opener = QApplication::focusWidget(); }

    // While the focus lies in the closing panel, gives it back to that
    // control if it can still take it (shown, enabled, a focus stop, in the
    // window that has the keyboard). False when the focus stays in the panel
    // for want of it; a focus the user took elsewhere is left where it is.
    bool giveBack(const QWidget *panel) const
    {
        QWidget *now = QApplication::focusWidget();
        if (!panel->isAncestorOf(now))
            return true;
        QWidget *opener = m_opener;
        if (!opener || !opener->isVisible() || !opener->isEnabled() || opener->focusPolicy() == Qt::NoFocus ||
            opener->window() != now->window())
            return false;
        opener->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    QPointer<QWidget> m_opener;
};
