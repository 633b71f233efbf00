#include "app/WindowHelpers.h"

#include "app/PlaceholderWindows.h"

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

QWidget *contentOrPlaceholder(const std::function<QWidget *()> &maker, const QString &name, const QString &title,
                              const QSize &size)
{
    if (maker) {
        if (QWidget *made = maker())
            return made;
    }
    return makePlaceholderPanel(name, title, QStringLiteral("Coming soon."), size);
}
