#include "ui/WindowWideKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>

namespace {

struct WindowWideKey
{
    QKeySequence keys;
    QPointer<QObject> owner;
    std::function<bool()> act;
};

QList<WindowWideKey> &windowWideKeys()
{
    static QList<WindowWideKey> keys;
    return keys;
}

} // namespace

void WindowWideKeys::add(const QKeySequence &keys, QObject *owner, std::function<bool()> act)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app && !app->findChild<WindowWideKeys *>(QString(), Qt::FindDirectChildrenOnly))
        app->installEventFilter(new WindowWideKeys(app));
    // The same keys added again for the same owner replace what they did.
    QList<WindowWideKey> &all = windowWideKeys();
    all.removeIf([&](const WindowWideKey &k) { return !k.owner || (k.owner == owner && k.keys == keys); });
    all.append({keys, owner, std::move(act)});
}

bool WindowWideKeys::perform(const QKeyEvent *key)
{
    if (key->type() != QEvent::KeyPress || key->isAutoRepeat())
        return false;
    QList<WindowWideKey> &all = windowWideKeys();
    all.removeIf([](const WindowWideKey &k) { return !k.owner; });
    const QKeySequence typed(key->keyCombination());
    // A copy: an action may add keys of its own.
    const QList<WindowWideKey> now = all;
    for (const WindowWideKey &k : now) {
        if (k.owner && k.keys == typed && k.act())
            return true;
    }
    return false;
}

bool WindowWideKeys::eventFilter(QObject *watched, QEvent *event)
{
    // Only the press sent to a widget: the same key goes to its window too.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && perform(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
