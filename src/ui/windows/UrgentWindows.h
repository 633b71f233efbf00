#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// The windows that must be seen at once, whatever else the screen shows, and
// reached by the keys where the program has them: a ringing alarm's. A
// window that covers the screen and holds the keyboard (a break's) gives way
// to them while any shows: one that comes over it takes the keys it had,
// one that waited as it opened stays in sight without them. It takes the
// keyboard back when the last has gone. Main thread only.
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
        // Nobody's: they come in front and the keys stay where they are (a
        // break's screen opening over alarms that wait keeps what it takes).
        nobody,
    };
    // Raises those that show, the newest on top, and gives it the keyboard
    // as `from` says (through its key guard, so a stream of keys the user
    // began before acts on nothing).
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
