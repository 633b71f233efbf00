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
    QWidget *opener() const { return m_opener; }

    // Gives the focus back to that control while it can still take it (shown,
    // enabled, a focus stop, in the window that has the keyboard); false when
    // it cannot.
    bool giveBack() const
    {
        QWidget *opener = m_opener;
        if (!opener || !opener->isVisible() || !opener->isEnabled() || opener->focusPolicy() == Qt::NoFocus)
            return false;
        if (const QWidget *now = QApplication::focusWidget(); now && now->window() != opener->window())
            return false;
        opener->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    QPointer<QWidget> m_opener;
};
