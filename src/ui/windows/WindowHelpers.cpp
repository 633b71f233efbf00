#include "ui/windows/WindowHelpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

const QString &programTitle()
{
    static const QString title = QStringLiteral("Tempelo PRO");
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
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}
