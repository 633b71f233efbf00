#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// The windows that must be seen at once, whatever else the screen shows, and
// reached by the keys where the program has them: a ringing alarm's. A
// window that covers the screen and holds the keyboard (a break's) gives way
// to them while any shows, the keyboard it takes going to the newest, and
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
    // Whose keyboard the newest takes as they come forward.
    enum class KeyboardFrom {
        // The program's own: where another program has the keyboard, it
        // stays there (UnaskedWindows).
        program,
        // Anyone's: a break's screen that takes the keyboard as it opens
        // gives it to them.
        anyone,
    };
    // Raises those that show, the newest on top, and gives it the keyboard
    // as `from` says (through its key guard, so the keys of its first
    // moment act on nothing).
    static void bringForward(KeyboardFrom from = KeyboardFrom::program);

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
