#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// The windows that must be seen and reached by the keys at once, whatever
// else the screen shows: a ringing alarm's. A window that covers the screen
// and holds the keyboard (a break's) gives way to them while any shows, and
// takes the keyboard back when the last has gone. Main thread only.
class UrgentWindows : public QObject
{
    Q_OBJECT
public:
    static UrgentWindows &instance();

    // Counts window among them for as long as it lives.
    static void add(QWidget *window);
    // Those that show now, in the order they last showed, the newest last.
    static QList<QWidget *> shown();
    // Raises those that show, the newest on top, and gives it the keyboard.
    static void bringForward();

signals:
    // One of them showed, went out of sight or was deleted.
    void shownChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    // In the order they last showed.
    QList<QPointer<QWidget>> m_windows;
};
