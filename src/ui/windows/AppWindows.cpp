/*
 * Keeps the program's one-of-a-kind windows, popovers and event monitors in function-local statics
 * and hands out references to them. Whatever goes through owned() is built when its slot is empty
 * and entered in one shared list, which a post routine deletes as the application object ends. The
 * preferences, about and help slots and the hover timer are only handed out, null until a caller
 * fills them.
 */
#include "ui/windows/AppWindows.h"

#include "ui/EventMonitor.h"
#include "ui/Popover.h"
#include "ui/controls/windows/TransparentWindowMovableByBackgroundClosable.h"
#include "ui/controls/windows/WindowCloseButton.h"
#include "ui/windows/WindowHelpers.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace {
// Owned windows go before the application object does, so none outlives the
// display connection.
std::vector<QPointer<QWidget>> &ownedWindows()
{
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

void deleteOwnedWindows()
{
    // An entry whose widget died earlier reads null, and deleting null does nothing.
    for (QPointer<QWidget> &w : ownedWindows())
        delete w.data();
    ownedWindows().clear();
    // As statics the monitors would otherwise last until after main() returns.
    statusMenuMonitor().reset();
    worldClockPopoverMonitor().reset();
    alarmsPopoverMonitor().reset();
    desktopClockInfoMonitor().reset();
}

template <typename T>
T &owned(QPointer<T> &slot, const std::function<T *()> &make)
{
    if (!slot) {
        // The list never shrinks before the routine runs, so only the first window registers it:
        // the second finds one entry and skips this.
        if (ownedWindows().empty())
            qAddPostRoutine(deleteOwnedWindows);
        slot = make();
        ownedWindows().emplace_back(slot.data());
    }
    return *slot;
}

Popover &popover(QPointer<Popover> &slot, const char *name, Popover::Kind kind = Popover::Kind::popup)
{
    // The name and kind count only when the popover is built; later calls return the existing one.
    return owned<Popover>(slot, [name, kind] { return new Popover(QString::fromLatin1(name), nullptr, kind); });
}
} // namespace

QPointer<QWidget> &currentClockWindowController()
{
    static QPointer<QWidget> window;
    return window;
}

void setCurrentClockWindow(QWidget *window)
{
    QPointer<QWidget> &current = currentClockWindowController();
    // Setting the same window again must stop here, or the delete below would destroy the window
    // just passed in.
    if (current == window)
        return;
    delete current.data();
    current = nullptr;
    // The slot has to be empty by now, since owned() keeps a filled one and would ignore the new
    // window. With null it simply stays empty.
    if (window)
        owned<QWidget>(current, [window] { return window; });
}

QPointer<QWidget> &preferencesWindowController()
{
    static QPointer<QWidget> window;
    return window;
}

QPointer<QWidget> &aboutWindowController()
{
    static QPointer<QWidget> window;
    return window;
}

QPointer<QWidget> &helpWindowController()
{
    static QPointer<QWidget> window;
    return window;
}

QWidget &whatsNewWindow()
{
    static QPointer<QWidget> window;
    return owned<QWidget>(window, [] {
        auto *w = new TransparentWindowMovableByBackgroundClosable;
        w->setObjectName(QStringLiteral("whatsNewWindow"));
        w->setClosesOnEscape(true);
        w->setWindowTitle(whatsNewWindowTitle());
        return w;
    });
}

void setWhatsNewContent(QWidget *content)
{
    QWidget &window = whatsNewWindow();
    // A widget takes no second layout while it has one, so the old goes first.
    delete window.layout();
    // Direct children only: deeper ones die with their parents and would be deleted twice.
    qDeleteAll(window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    // On the content, so the content's fade-out takes it along.
    auto *close = new WindowCloseButton(content);
    close->move(10, 10);
    // Above the controls the content already has, which could otherwise cover it.
    close->raise();
    // A window faded out by its last closing shows again.
    window.setWindowOpacity(1.0);
    window.adjustSize();
}

Popover &statusMenuPopover()
{
    static QPointer<Popover> p;
    return popover(p, "statusMenuPopover");
}

Popover &worldClockPopover()
{
    static QPointer<Popover> p;
    return popover(p, "worldClockPopover");
}

Popover &alarmsPopover()
{
    static QPointer<Popover> p;
    return popover(p, "alarmsPopover");
}

Popover &alarmsHoverPopover()
{
    static QPointer<Popover> p;
    return popover(p, "alarmsHoverPopover", Popover::Kind::hover);
}

Popover &desktopClockInfoPopover()
{
    static QPointer<Popover> p;
    return popover(p, "desktopClockInfoPopover");
}

QPointer<QTimer> &alarmsHoverTimer()
{
    static QPointer<QTimer> timer;
    return timer;
}

const QColor &popoverBackgroundColor()
{
    static const QColor color(Qt::white);
    return color;
}

// Returned by reference so that a caller can put a monitor in; null until then, and again after
// deleteOwnedWindows().
std::unique_ptr<EventMonitor> &statusMenuMonitor()
{
    static std::unique_ptr<EventMonitor> monitor;
    return monitor;
}

std::unique_ptr<EventMonitor> &worldClockPopoverMonitor()
{
    static std::unique_ptr<EventMonitor> monitor;
    return monitor;
}

std::unique_ptr<EventMonitor> &alarmsPopoverMonitor()
{
    static std::unique_ptr<EventMonitor> monitor;
    return monitor;
}

std::unique_ptr<EventMonitor> &desktopClockInfoMonitor()
{
    static std::unique_ptr<EventMonitor> monitor;
    return monitor;
}
