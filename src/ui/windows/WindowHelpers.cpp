#include "ui/windows/WindowHelpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

const QString &programTitle()
{
    static const QString title = QStringLiteral("Tempelo PRO");
    return title;
}

const QString &clockWindowTitle()
{
    return programTitle();
}

const QString &preferencesWindowTitle()
{
    static const QString title = programTitle() + QStringLiteral(" Preferences");
    return title;
}

const QString &whatsNewWindowTitle()
{
    static const QString title = QStringLiteral("What's new in ") + programTitle();
    return title;
}

const QString &welcomeWindowTitle()
{
    static const QString title = QStringLiteral("Welcome to ") + programTitle();
    return title;
}

void bringToFront(QWidget *window)
{
    // A minimised window stays visible to Qt: raising alone leaves it an icon.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // A window larger than the area keeps its top left on it: its close
    // button and title stay within reach.
    const QPoint centred = area.center() - QPoint(window->width() / 2, window->height() / 2);
    window->move(std::max(area.left(), centred.x()), std::max(area.top(), centred.y()));
}
