#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// The keyboard as the user meets it in a window of ours.
namespace tempelo_test {

// A window shown and given the keyboard, as the user finds it.
inline void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Where a key the user types into the window goes.
inline QWidget *keyTarget(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}

} // namespace tempelo_test
