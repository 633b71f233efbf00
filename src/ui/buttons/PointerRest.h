#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// A menu or list opened by a key starts with the row the keys lit: the
// pointer resting where the panel happens to open lights nothing and takes
// the light from no row until it moves. One panel at a time is held, from
// just before it shows until the pointer moves or the panel's window hides;
// its rows ask holds() before they follow the pointer.
class PointerRest : public QObject
{
    Q_OBJECT
public:
    // The pointer where it is now is ignored by the rows inside `panel`.
    static void holdFor(QWidget *panel);
    // True while `row` lies in the held panel and the pointer has not moved.
    static bool holds(const QWidget *row);
    static void release();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PointerRest() = default;
    static PointerRest &instance();

    QPointer<QWidget> m_panel;
    QPoint m_at;
};
