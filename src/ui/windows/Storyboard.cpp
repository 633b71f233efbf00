/*
 * Two function-local statics hold the table and the order of first registration; both
 * registerScene() forms end in the same insert, and instantiate() looks a maker up and calls it.
 */
#include "ui/windows/Storyboard.h"

#include <QHash>

namespace {
QHash<QString, Storyboard::InputMaker> &scenes()
{
    static QHash<QString, Storyboard::InputMaker> table;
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
    InputMaker taking;
    // An empty maker stays empty: wrapped in the lambda it would count as set, and instantiate()
    // would call it instead of returning null.
    if (maker)
        taking = [maker = std::move(maker)](const Input &) { return maker(); };
    registerScene(identifier, std::move(taking));
}

void Storyboard::registerScene(const QString &identifier, InputMaker maker)
{
    // Registering a, b, then a again keeps the order a, b.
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

QWidget *Storyboard::instantiate(const QString &identifier, const Input &input)
{
    const auto it = scenes().constFind(identifier);
    return it == scenes().cend() || !*it ? nullptr : (*it)(input);
}

QWidget *Storyboard::instantiate(const QString &identifier)
{
    return instantiate(identifier, Input());
}
