#include "breaktime/BreakTimeWindow.h"

#include "breaktime/BreakTimeActiveWindowMainScreen.h"
#include "breaktime/BreakTimeOptions.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/X11WindowState.h"
#include "ui/UnseenKeyGuard.h"
#include "ui/windows/Storyboard.h"
#include "ui/windows/UnaskedWindows.h"
#include "ui/windows/UrgentWindows.h"

#include <QCloseEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace {
constexpr int breakWindowGrabRetryMs = 100;
} // namespace

BreakTimeWindow::BreakTimeWindow(BreakTimeActiveWindowMainScreen *content)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_content(content)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Break time"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    m_grabRetry.setInterval(breakWindowGrabRetryMs);
    connect(&m_grabRetry, &QTimer::timeout, this, &BreakTimeWindow::tryKeyboardGrab);
    // Once the window that came or went has settled (shown, or hidden with
    // the keyboard handed on).
    connect(&UrgentWindows::instance(), &UrgentWindows::shownChanged, this, [this] { followUrgentWindows(); },
            Qt::QueuedConnection);
    // It takes the keyboard as it opens, and again after a ringing alarm,
    // while the user may be typing: a Space meant for something else must
    // not skip the break, even one typed on the skip button left focused.
    m_keyGuard = UnseenKeyGuard::install(this);
}

bool BreakTimeWindow::takesKeys() const
{
    return m_keyGuard->takesKeys();
}

void BreakTimeWindow::registerScene()
{
    Storyboard::registerScene(QString::fromLatin1(sceneIdentifier), [](const Storyboard::Input &input) -> QWidget * {
        auto *content = qobject_cast<BreakTimeActiveWindowMainScreen *>(input.subject);
        const bool sample = !content;
        if (sample)
            content = new BreakTimeActiveWindowMainScreen(false);
        auto *window = new BreakTimeWindow(content);
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            window->setScreen(screen);
            window->setGeometry(screen->geometry());
        }
        if (sample)
            content->fillIn();
        return window;
    });
}

BreakTimeWindow *BreakTimeWindow::openBreak(Enforcement enforcement)
{
    const bool enforced = enforcement == Enforcement::asSet && BreakTimeOptions::enforceBreakTime;
    if (!Storyboard::hasScene(QString::fromLatin1(sceneIdentifier)))
        registerScene();
    auto *content = new BreakTimeActiveWindowMainScreen(enforced);
    auto *window =
        qobject_cast<BreakTimeWindow *>(Storyboard::instantiate(QString::fromLatin1(sceneIdentifier), {nullptr, content}));
    if (!window) {
        delete content;
        return nullptr;
    }
    window->m_content->viewWillAppear();
    // On every workspace, so no switch of workspace leaves the break behind:
    // read by the window manager as it maps the window, and asked again
    // once it shows (managers differ in what they read when).
    if (enforced)
        X11WindowState::setOnAllWorkspaces(window, true);
    window->showFullScreen();
    window->raise();
    // Seen over a fullscreen window the user watches too.
    UnaskedWindows::keepInFront(window);
    // Ringing alarms' windows that wait come in front again once the manager
    // has put this one up, without the keyboard the break takes: the user
    // typing as the break came would else act on them unseen. One whose
    // keys the user has keeps them; one a window manager gave the keyboard
    // as it came while the user typed for something else does not.
    const bool urgent = !UrgentWindows::shown().isEmpty();
    QWidget *active = QApplication::activeWindow();
    const UnseenKeyGuard *activeGuard = UrgentWindows::shown().contains(active) ? UnseenKeyGuard::of(active) : nullptr;
    window->m_urgentKeepsKeys = activeGuard && activeGuard->takesKeys();
    if (!window->m_urgentKeepsKeys)
        UnseenKeyGuard::giveKeyboard(window);
    if (QWindow *handle = window->windowHandle())
        handle->installEventFilter(window);
    if (enforced)
        window->holdKeyboard();
    if (urgent) {
        for (QWidget *waiting : UrgentWindows::shown())
            window->m_waiting << waiting;
        // Some managers give a window the keyboard as it is raised or
        // stacked anew.
        connect(qApp, &QGuiApplication::focusWindowChanged, window, &BreakTimeWindow::keepKeysFromWaiting,
                Qt::QueuedConnection);
        window->followUrgentWindows(window->keysOfUrgentWindows());
    }
    return window;
}

void BreakTimeWindow::holdKeyboard()
{
    m_enforced = true;
    // Key events go to this window whichever child has the focus.
    grabKeyboard();
    if (QWindow *handle = windowHandle())
        handle->installEventFilter(this);
    tryKeyboardGrab();
}

void BreakTimeWindow::tryKeyboardGrab()
{
    QWindow *handle = windowHandle();
    if (!handle || !isVisible() || m_content->isEnded()) {
        m_grabRetry.stop();
        return;
    }
    m_keyboardHeld = handle->isExposed() && handle->setKeyboardGrabEnabled(true);
    if (m_keyboardHeld)
        m_grabRetry.stop();
    else
        m_grabRetry.start();
}

void BreakTimeWindow::followUrgentWindows(UrgentWindows::KeyboardFrom from)
{
    if (!isVisible() || m_content->isEnded())
        return;
    if (!UrgentWindows::shown().isEmpty()) {
        // The keys go to the window the user is given, not all here; the
        // grab of the server's keyboard stays ours, so other programs still
        // have none of them.
        if (keyboardGrabber() == this) {
            releaseKeyboard();
            tryKeyboardGrab();
        }
        // This window keeps the keyboard a manager ranks a fullscreen
        // window above all others by (openbox, metacity): the alarms that
        // wait without it stand over it only as its own.
        for (QWidget *urgent : UrgentWindows::shown()) {
            if (!m_keptOver.contains(urgent))
                m_keptOver << urgent;
            X11WindowState::setStackedOver(urgent, this);
        }
        UrgentWindows::bringForward(from);
        return;
    }
    raise();
    UnseenKeyGuard::giveKeyboard(this);
    if (m_enforced && keyboardGrabber() != this)
        holdKeyboard();
}

UrgentWindows::KeyboardFrom BreakTimeWindow::keysOfUrgentWindows() const
{
    return m_urgentKeepsKeys ? UrgentWindows::KeyboardFrom::program : UrgentWindows::KeyboardFrom::nobody;
}

void BreakTimeWindow::keepKeysFromWaiting()
{
    QWidget *active = QApplication::activeWindow();
    if (!active || !m_waiting.contains(active) || !isVisible() || m_content->isEnded())
        return;
    // The user's own turn to it (a click, the switcher, a pause then a key)
    // keeps it there.
    if (const UnseenKeyGuard *guard = UnseenKeyGuard::of(active); !m_urgentKeepsKeys && guard && !guard->takesKeys())
        UnseenKeyGuard::giveKeyboard(this);
}

bool BreakTimeWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A grab lapses when the window is unmapped (a workspace or screen
    // change); it is taken again as the window comes back.
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        const bool exposed = windowHandle()->isExposed();
        if (exposed && m_enforced) {
            if (!m_keyboardHeld)
                X11WindowState::setOnAllWorkspaces(this, true);
            tryKeyboardGrab();
        } else if (!exposed) {
            m_keyboardHeld = false;
        }
        if (exposed && !std::exchange(m_exposed, true) && !UrgentWindows::shown().isEmpty())
            UrgentWindows::bringForward(keysOfUrgentWindows());
        m_exposed = exposed;
    }
    return QWidget::eventFilter(watched, event);
}

void BreakTimeWindow::closeEvent(QCloseEvent *event)
{
    if (!m_content->isEnded() && !m_content->endFromOutside()) {
        event->ignore();
        return;
    }
    m_grabRetry.stop();
    releaseKeyboard();
    for (QWidget *urgent : std::as_const(m_keptOver)) {
        if (urgent)
            X11WindowState::setStackedOver(urgent, nullptr);
    }
    NotificationCenter::defaultCenter().post(QString(breakTimeWindowWillCloseNotification));
    event->accept();
}
