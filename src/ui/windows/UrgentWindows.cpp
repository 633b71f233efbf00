/*
 * Keeps weak pointers to the added windows, ordered by when they last showed. An event filter on
 * each window moves it to the end as it shows and emits shownChanged() as it shows or hides.
 * shown() picks the visible ones in that order, so bringForward() raises the newest last and
 * leaves it on top.
 */
#include "ui/windows/UrgentWindows.h"

#include "ui/UnseenKeyGuard.h"
#include "ui/windows/UnaskedWindows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

UrgentWindows &UrgentWindows::instance()
{
    // The application's child: gone with it, never after it.
    static QPointer<UrgentWindows> windows;
    if (!windows)
        windows = new UrgentWindows(QCoreApplication::instance());
    return *windows;
}

void UrgentWindows::add(QWidget *window)
{
    UrgentWindows &self = instance();
    if (!window || self.m_windows.contains(window))
        return;
    self.m_windows.append(window);
    window->installEventFilter(&self);
    // Qt clears a QPointer before it emits destroyed, so the entry of the dying window is already
    // null here and is removed as such.
    connect(window, &QObject::destroyed, &self, [&self] {
        self.m_windows.removeAll(nullptr);
        emit self.shownChanged();
    });
    // A window already up sends no Show event for the filter to catch.
    if (window->isVisible())
        emit self.shownChanged();
}

QList<QWidget *> UrgentWindows::shown()
{
    QList<QWidget *> list;
    for (const QPointer<QWidget> &window : std::as_const(instance().m_windows))
        if (window && window->isVisible())
            list << window.data();
    return list;
}

void UrgentWindows::bringForward(KeyboardFrom from)
{
    const QList<QWidget *> list = shown();
    for (QWidget *window : list)
        window->raise();
    if (!list.isEmpty() && from == KeyboardFrom::program && UnaskedWindows::programHasKeyboard())
        UnseenKeyGuard::giveKeyboard(list.last());
}

bool UrgentWindows::eventFilter(QObject *watched, QEvent *event)
{
    // What the program shows or hides; the window manager's unmapping on a
    // switch of workspace leaves the window shown.
    const bool shows = event->type() == QEvent::Show;
    if ((shows || event->type() == QEvent::Hide) && !event->spontaneous()) {
        if (shows) {
            // With a, b, c in the list, a showing again makes it b, c, a.
            const qsizetype at = m_windows.indexOf(static_cast<QWidget *>(watched));
            if (at >= 0)
                m_windows.move(at, m_windows.size() - 1);
        }
        emit shownChanged();
    }
    return QObject::eventFilter(watched, event);
}
