#include "app/WindowPlacement.h"

#include "app/AppWindows.h"
#include "platform/UserDefaults.h"
#include "platform/X11WindowState.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
const QString positionKey = QStringLiteral("HoroluxWindowPosition");
const QString allSpacesKey = QStringLiteral("KeepClockFaceOnAllSpaces");
const char *allSpacesProperty = "tempeloJoinsAllSpaces";

// A window that already shows on every workspace keeps doing so after a
// re-creation of its native window (a level change re-creates it).
class AllSpacesKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            X11WindowState::setOnAllWorkspaces(static_cast<QWidget *>(watched), true);
        return false;
    }
};
} // namespace

void saveClockWindowOrigin()
{
    if (QWidget *window = currentClockWindowController())
        saveWindowOrigin(window, UserDefaults::standard());
}

bool restoreClockWindowOrigin()
{
    return restoreWindowOrigin(currentClockWindowController(), UserDefaults::standard(), screenFrames());
}

bool rectIntersectsAnyScreen(double x, double y, double width, double height)
{
    return rectIntersectsAnyScreen(QRectF(x, y, width, height), screenFrames());
}

void saveWindowOrigin(QWidget *window, UserDefaults &defaults)
{
    if (!window)
        return;
    const QPoint origin = window->pos();
    defaults.setObject(positionKey, QVariantList{double(origin.x()), double(origin.y())});
    defaults.synchronize();
}

bool restoreWindowOrigin(QWidget *window, UserDefaults &defaults, const QList<QRect> &screens)
{
    if (!window)
        return false;
    if (defaults.boolForKey(allSpacesKey))
        setJoinsAllSpaces(window);

    const QVariant stored = defaults.object(positionKey);
    if (!UserDefaults::isList(stored))
        return false;
    QList<double> numbers;
    for (const QVariant &element : stored.toList()) {
        if (!UserDefaults::isNumber(element))
            return false;
        numbers.append(double(float(element.toDouble())));
    }
    if (numbers.size() != 2)
        return true;

    const double x = numbers[0];
    const double y = numbers[1];
    const QSize size = window->size();
    qDebug().noquote() << QStringLiteral("Originea calculata: (%1, %2)").arg(x).arg(y);
    if (rectIntersectsAnyScreen(QRectF(x, y, size.width(), size.height()), screens)) {
        window->move(qRound(x), qRound(y));
    } else if (!screens.isEmpty()) {
        const QRect area = screens.first();
        window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    }
    return true;
}

bool rectIntersectsAnyScreen(const QRectF &rect, const QList<QRect> &screens)
{
    for (const QRect &screen : screens) {
        if (QRectF(screen).intersects(rect))
            return true;
    }
    return false;
}

QList<QRect> screenFrames()
{
    QList<QRect> frames;
    if (!qGuiApp)
        return frames;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        frames.append(primary->geometry());
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            frames.append(screen->geometry());
    }
    return frames;
}

WindowStacking stackingForLevel(qint64 level)
{
    if (level > clockWindowLevelNormal)
        return WindowStacking::Above;
    if (level < clockWindowLevelNormal)
        return WindowStacking::Behind;
    return WindowStacking::Among;
}

void setClockWindowLevel(QWidget *window, qint64 level)
{
    if (!window)
        return;
    Qt::WindowFlags flags = window->windowFlags() & ~(Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint);
    switch (stackingForLevel(level)) {
    case WindowStacking::Above:
        flags |= Qt::WindowStaysOnTopHint;
        break;
    case WindowStacking::Behind:
        flags |= Qt::WindowStaysOnBottomHint;
        break;
    case WindowStacking::Among:
        break;
    }
    if (flags == window->windowFlags())
        return;
    const bool wasVisible = window->isVisible();
    const QPoint origin = window->pos();
    window->setWindowFlags(flags);
    window->move(origin);
    if (wasVisible)
        window->show();
}

void setJoinsAllSpaces(QWidget *window)
{
    if (!window || joinsAllSpaces(window))
        return;
    window->setProperty(allSpacesProperty, true);
    window->installEventFilter(new AllSpacesKeeper(window));
    X11WindowState::setOnAllWorkspaces(window, true);
}

bool joinsAllSpaces(const QWidget *window)
{
    return window && window->property(allSpacesProperty).toBool();
}
