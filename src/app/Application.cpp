#include "app/Application.h"

#include "app/AppDelegate.h"
#include "app/AppWindows.h"
#include "app/SingleInstance.h"
#include "clocks/analog/TPClockWindow.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_signalFds[2] = {-1, -1};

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
        QCoreApplication::quit();
    });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

int Application::run(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tempelo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tempelo_PRO"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TEMPELO_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    SingleInstance instance;
    if (!instance.claim())
        return 0;
    installQuitSignalHandlers();
    AppDelegate delegate;
    QObject::connect(&instance, &SingleInstance::activationRequested, &delegate, [] {
        if (QWidget *window = currentClockWindowController()) {
            window->show();
            window->raise();
            window->activateWindow();
        }
    });
    // The analog face answers "analogWindow", the clock a new installation opens.
    registerAnalogClockScene();
    launch(delegate);
    const int status = app.exec();
    terminate(delegate);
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
