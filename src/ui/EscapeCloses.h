#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Esc pressed anywhere inside one thing the user opened (a sheet or a wizard
// laid over a window, or a window of its own) closes that thing the way its
// own Cancel does, before the window around it can take the key for itself
// or a shortcut of that window can. A panel laid over a window also takes
// the Esc that reaches that window from outside it while the panel shows,
// so the key never closes the window under an open panel. What answers Esc
// on its own (an open list, a field's completion) still has it first.
class EscapeCloses : public QObject
{
    Q_OBJECT
public:
    // Watches inner for as long as it lives.
    static void install(QWidget *inner, std::function<void()> close);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EscapeCloses(QWidget *inner, std::function<void()> close);
    void watchWindow();

    QWidget *m_inner;
    QPointer<QWidget> m_window;
    std::function<void()> m_close;
};
