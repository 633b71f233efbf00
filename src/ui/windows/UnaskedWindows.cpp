#include "ui/windows/UnaskedWindows.h"

#include "platform/X11WindowState.h"
#include "ui/UnseenKeyGuard.h"
#include "ui/windows/WindowDesktopState.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace {

constexpr char keptInFront[] = "keptInFront";
// Often enough that a window a manager left under a fullscreen one is up
// within its first second; a few server round trips a beat.
constexpr int frontCheckMsec = 250;
// A manager that let a request for the keyboard go by is asked again.
constexpr int askAgainMsec = 1500;

// The program's top-level window shown in the native window id.
QWindow *programWindow(WId id)
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window->handle() && window->winId() == id)
            return window;
    }
    return nullptr;
}

bool isKeptInFront(const QWindow *window)
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (const QWidget *widget : widgets) {
        if (widget->windowHandle() == window)
            return widget->property(keptInFront).toBool();
    }
    return false;
}

// What the check of one window remembers between beats.
struct FrontWatch
{
    // Since the program last asked the manager to bring it up.
    QElapsedTimer asked;
    // It had the keyboard since it was last presented.
    bool hadKeyboard = false;
};

// Given the windows over its middle; false once there is nothing more to
// watch for.
bool checkFront(QWidget *window, FrontWatch &watch, const QList<WId> &over)
{
    if (!window->isVisible())
        return false;
    const bool active = window->isActiveWindow();
    // Having had the keyboard, the window lost it: the user turned to
    // another program on purpose, and may keep it in front.
    if (watch.hadKeyboard && !active)
        return false;
    watch.hadKeyboard = watch.hadKeyboard || active;
    bool foreign = false;
    bool own = false;
    for (const WId id : over) {
        if (const QWindow *mine = programWindow(id))
            own = own || !isKeptInFront(mine);
        else
            foreign = true;
    }
    if (own && !foreign)
        window->raise();
    if (!foreign || (watch.asked.isValid() && watch.asked.elapsed() < askAgainMsec))
        return true;
    watch.asked.start();
    if (!active)
        UnseenKeyGuard::giveKeyboard(window);
    X11WindowState::requestActivation(window);
    return true;
}

// The windows watched, all looked at together at each beat: one look at
// the server's stacking serves them all, however many alarms ring.
struct KeptWindows
{
    struct Kept
    {
        QPointer<QWidget> window;
        FrontWatch watch;
    };
    QTimer *beat = nullptr;
    std::vector<Kept> kept;

    static KeptWindows &instance()
    {
        static KeptWindows windows;
        if (!windows.beat) {
            // The application's child: gone with it, never after it.
            windows.beat = new QTimer(QCoreApplication::instance());
            windows.beat->setInterval(frontCheckMsec);
            QObject::connect(windows.beat, &QTimer::timeout, [] { instance().look(); });
            QObject::connect(windows.beat, &QObject::destroyed, [] { instance().beat = nullptr; });
        }
        return windows;
    }

    void look()
    {
        std::erase_if(kept, [](const Kept &k) { return !k.window || !k.window->isVisible(); });
        QList<QWidget *> windows;
        for (const Kept &k : kept)
            windows << k.window.data();
        const QList<QList<WId>> over = X11WindowState::windowsOverMiddle(windows);
        for (size_t i = 0; i < kept.size(); ++i) {
            if (kept[i].window && !checkFront(kept[i].window, kept[i].watch, over.value(qsizetype(i))))
                kept[i].window = nullptr;
        }
        std::erase_if(kept, [](const Kept &k) { return !k.window; });
        if (kept.empty())
            beat->stop();
    }
};

} // namespace

bool UnaskedWindows::programHasKeyboard()
{
    if (QApplication::activeWindow() || QApplication::activePopupWidget() || QWidget::keyboardGrabber())
        return true;
    // Qt hears of the focus through its event queue, late on a loaded start.
    const WId focus = X11WindowState::keyboardFocus();
    return focus && programWindow(focus);
}

void UnaskedWindows::present(QWidget *window, bool withKeyboard)
{
    if (!window)
        return;
    // A minimised window stays visible to Qt: raising alone leaves it an icon.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // Written onto the native window before the manager maps it.
    WindowDesktopState::of(window).setDemandsAttention(!withKeyboard);
    // Tells the manager, as the window maps, that it is not to take the
    // keyboard (a user time of zero). Qt reads the attribute only as it makes
    // the native window, and the window's property at every show after.
    window->setAttribute(Qt::WA_ShowWithoutActivating, !withKeyboard);
    if (QWindow *native = window->windowHandle())
        native->setProperty("_q_showWithoutActivating", !withKeyboard);
    window->show();
    window->raise();
    if (withKeyboard)
        UnseenKeyGuard::giveKeyboard(window);
    keepInFront(window);
}

void UnaskedWindows::keepInFront(QWidget *window)
{
    if (!window)
        return;
    window->setProperty(keptInFront, true);
    KeptWindows &windows = KeptWindows::instance();
    // Afresh at every presentation: a snoozed alarm's window comes back anew.
    std::erase_if(windows.kept, [window](const KeptWindows::Kept &k) { return k.window == window; });
    windows.kept.push_back({window, {}});
    if (windows.beat && !windows.beat->isActive())
        windows.beat->start();
}
