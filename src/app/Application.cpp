#include "app/Application.h"

#include "app/AlarmsServices.h"
#include "app/WorldClockServices.h"
#include "app/AppDelegate.h"
#include "app/HelpServices.h"
#include "app/OnboardingServices.h"
#include "app/SettingsServices.h"
#include "app/BreakTimeServices.h"
#include "app/SingleInstance.h"
#include "clocks/ClockFaces.h"
#include "platform/DataFolder.h"
#include "platform/DisplayServer.h"
#include "platform/FreedMemory.h"
#include "platform/SoundDecoder.h"
#include "platform/HomeFolder.h"
#include "platform/SharedMemoryTransfer.h"
#include "platform/SystemTimeZone.h"
#include "platform/UserDefaults.h"
#include "ui/KeyStream.h"
#include "ui/windows/AlertWindow.h"
#include "ui/windows/NoticeWindow.h"
#include "ui/windows/AppWindows.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QSvgRenderer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_signalFds[2] = {-1, -1};
// SIGINT or SIGTERM came: a wait for the user ends too.
bool g_quitSignalled = false;

// Qt answers a quit by closing every window, and deletes those that ask for
// it, before the event loop returns; what the quit keeps (the clock window's
// place above all) has to be read before that happens.
class ShellApplication : public QApplication
{
public:
    using QApplication::QApplication;

    std::function<void()> beforeWindowsClose;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Quit && beforeWindowsClose)
            beforeWindowsClose();
        return QApplication::event(event);
    }
};

// The shipped icon drawn once at the sizes taskbars and switchers ask for;
// every window carries it, so none falls back to the toolkit's own.
QIcon programWindowIcon()
{
    QIcon icon;
    QSvgRenderer svg(QStringLiteral(":/linux/com.quenford.TempeloPRO.svg"));
    if (!svg.isValid())
        return icon;
    for (const int side : {16, 32, 48, 64, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        svg.render(&p);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] auto n = ::write(g_signalFds[0], &byte, 1);
}
} // namespace

void Application::installQuitSignalHandlers()
{
    if (g_signalFds[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalFds) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalFds[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char byte;
        [[maybe_unused]] auto n = ::read(g_signalFds[1], &byte, 1);
        g_quitSignalled = true;
        QCoreApplication::quit();
    });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

QByteArray Application::platformFor(const QProcessEnvironment &environment)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
                         || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    const bool xwayland = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    return wayland && xwayland ? QByteArrayLiteral("xcb") : QByteArray();
}

QString Application::missingDisplay(const QProcessEnvironment &environment)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()
        || !environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return {};
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
                         || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    if (wayland)
        return QStringLiteral("Tempelo PRO needs an X server, and this Wayland session offers none. "
                              "It runs under Wayland through XWayland: install or turn on XWayland, "
                              "then start Tempelo PRO again.");
    return QStringLiteral("Tempelo PRO needs an X server, and none is named (DISPLAY is not set). "
                          "Start it from a graphical session.");
}

void Application::installServices()
{
    // The subsystems around the delegate offer their operations, and put
    // their windows into the storyboard, before it launches.
    installSettingsServices();
    installAlarmsServices();
    installWorldClockServices();
    installBreakTimeServices();
    installHelpServices();
    installOnboardingServices();
    // The notice window; its presenter puts it in earlier too, for a warning
    // that comes before the services.
    NoticeWindow::registerScene();
    // The alert that says why something asked for was not done.
    AlertWindow::registerScene();
}

int Application::run(int argc, char **argv)
{
    FreedMemory::keepOneHeap();
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (const QString missing = missingDisplay(environment); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", missing.toLocal8Bit().constData());
        return 1;
    }
    if (const QByteArray platform = platformFor(environment); !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    // Through X (Qt's own choice here is X too), the display must answer.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((platform.isEmpty() || platform == "xcb" || platform.startsWith("xcb:")) && !DisplayServer::answers()) {
        std::fprintf(stderr,
                     "Tempelo PRO needs an X server, and the one of display %s does not answer. "
                     "Start it from a running graphical session.\n",
                     qgetenv("DISPLAY").constData());
        return 1;
    }
    // Named first: the stored face is read before the application exists.
    QCoreApplication::setOrganizationName(QStringLiteral("Tempelo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tempelo_PRO"));
    // Most faces send a few small strips many times a second. Through shared
    // memory each costs the X server a round trip and the program two more
    // wake-ups, far more than sending the pixels themselves; a face sending
    // large areas gains by it. The user's own choice stands.
    SharedMemoryTransfer::applyBeforeConnecting(
        ClockFaces::sharedMemoryPaysForStoredFace(UserDefaults::standardFilePath()));
    ShellApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TEMPELO_VERSION));
    // Lets desktop shells match the windows to the installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quenford.TempeloPRO"));
    QApplication::setWindowIcon(programWindowIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    // Warnings about the user's data, and without a tray every other message,
    // reach a desktop without a notification service too; the first may come
    // from the single-instance lock.
    NoticeWindow::install();
    HomeFolder::tellWhatIsNotKept(UserDefaults::standardFilePath(), DataFolder::path());
    installQuitSignalHandlers();
    SingleInstance instance;
    if (!instance.claim()) {
        if (instance.refusal().isEmpty())
            return 0;
        // The one start that cannot run says why, in the log and on screen,
        // until the user has read it.
        std::fprintf(stderr, "Tempelo PRO cannot start: %s\n", instance.refusal().toLocal8Bit().constData());
        // An earlier start that could not run shows why already: its notice
        // has come forward.
        if (instance.refusalIsShownByEarlierStart())
            return 1;
        // A later start meanwhile brings this notice forward.
        QObject::connect(&instance, &SingleInstance::activationRequested, [] {
            if (NoticeWindow *notice = NoticeWindow::current()) {
                notice->setWindowState(notice->windowState() & ~Qt::WindowMinimized);
                notice->show();
                notice->raise();
                notice->takeKeyboard();
            }
        });
        NoticeWindow::present(QStringLiteral("Tempelo PRO cannot start"), instance.refusal());
        NoticeWindow::waitUntilClosed([] { return g_quitSignalled; });
        return 1;
    }
    // The zone may have been read before the application existed, too early
    // to say it cannot be.
    SystemTimeZone::current();
    installServices();
    // Heard from the start: the first window that comes by itself knows of
    // a stream of keys the user began before it.
    KeyStream::instance();
    AppDelegate delegate;
    QObject::connect(&instance, &SingleInstance::activationRequested, &delegate, [] {
        if (QWidget *window = currentClockWindowController()) {
            // A minimised clock comes back too; show() alone leaves it iconic.
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
            window->raise();
            window->activateWindow();
        }
    });
    launch(delegate);
    // The first alarm's sound starts with its decoders already loaded, as
    // every later one does.
    SoundDecoder::startSpare();
    bool saved = false;
    app.beforeWindowsClose = [&delegate, &saved] {
        stopAlarmsForQuit();
        delegate.applicationWillTerminate();
        saved = true;
    };
    int status = app.exec();
    app.beforeWindowsClose = nullptr;
    // An exit that bypassed the quit event still keeps what it can.
    if (!saved)
        terminate(delegate);
    // The settings are written on a thread of their own: the last of them
    // reach the file before the program ends, however long that takes. A
    // file that refuses them (a full disk) was told to the user; the quit
    // does not report success over them.
    if (!UserDefaults::standard().flushBeforeQuit()) {
        qWarning().noquote() << QStringLiteral("Tempelo PRO: the last changes to the settings could not be written "
                                               "to %1; they are lost")
                                    .arg(UserDefaults::standard().filePath());
        if (status == 0)
            status = 1;
        // A quit the user asked for in the program says so on screen, and
        // ends once they have read it; a quit by signal does not wait.
        if (delegate.quitWasRequested() && !g_quitSignalled) {
            UserDefaults::standard().tellChangesLost();
            NoticeWindow::waitUntilClosed([] { return g_quitSignalled; });
        }
    }
    stopAlarmsForQuit();
    // What the ringing alarms left to deleteLater() goes now, while the
    // application is still whole.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

void Application::launch(AppDelegate &delegate)
{
    // Registers the launch defaults first, before anything reads user defaults.
    delegate.applicationDidFinishLaunching();
}

void Application::terminate(AppDelegate &delegate)
{
    delegate.applicationWillTerminate();
    UserDefaults::standard().synchronize();
}
