#include "ui/windows/Storyboard.h"

#include <QHash>

namespace {
QHash<QString, Storyboard::Maker> &scenes()
{
    static QHash<QString, Storyboard::Maker> table;
    return table;
}

QStringList &order()
{
    static QStringList identifiers;
    return identifiers;
}
} // namespace

void Storyboard::registerScene(const QString &identifier, Maker maker)
{
    if (!scenes().contains(identifier))
        order().append(identifier);
    scenes().insert(identifier, std::move(maker));
}

QStringList Storyboard::identifiers()
{
    return order();
}

bool Storyboard::hasScene(const QString &identifier)
{
    return scenes().contains(identifier);
}

QWidget *Storyboard::instantiate(const QString &identifier)
{
    const auto it = scenes().constFind(identifier);
    return it == scenes().cend() || !*it ? nullptr : (*it)();
}
