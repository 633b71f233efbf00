/*
 * Builds enter, leave and left-button events and hands them to a widget through
 * QApplication::sendEvent, which returns only after delivery, so a test can check the effect on
 * the next line.
 */
#pragma once

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

// Synthetic pointer events straight to a widget, so tests need no cursor.
namespace button_events {

inline void enter(QWidget *w)
{
    const QPointF centre(w->width() / 2.0, w->height() / 2.0);
    QEnterEvent e(centre, centre, w->mapToGlobal(centre));
    QApplication::sendEvent(w, &e);
}

inline void leave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

inline void mouse(QWidget *w, QEvent::Type type, QPointF at)
{
    // A mouse event lists the buttons held after it, so a release names the left button but no
    // longer holds it.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void press(QWidget *w)
{
    mouse(w, QEvent::MouseButtonPress, QPointF(w->width() / 2.0, w->height() / 2.0));
}

inline void release(QWidget *w, bool inside = true)
{
    // For a widget 100 wide the outside point is (120, -20), beyond its top right corner.
    mouse(w, QEvent::MouseButtonRelease,
          inside ? QPointF(w->width() / 2.0, w->height() / 2.0) : QPointF(w->width() + 20.0, -20.0));
}

inline void click(QWidget *w)
{
    press(w);
    release(w);
}

} // namespace button_events
