#include "app/MainStoryboard.h"

#include "app/PlaceholderWindows.h"
#include "clocks/ClockFaces.h"
#include "clocks/face/TPClockWindow.h"
#include "core/ClockTypes.h"

#include <QHash>
#include <QWidget>

namespace {

QHash<QString, MainStoryboard::Maker> &scenes()
{
    static QHash<QString, MainStoryboard::Maker> table = [] {
        QHash<QString, MainStoryboard::Maker> made;
        for (const ClockTypeRow &row : clockTypeTable()) {
            const QString identifier = row.windowIdentifier;
            if (ClockFaces::hasFace(row.type))
                made.insert(identifier, [type = row.type]() -> QWidget * { return ClockFaces::makeWindow(type); });
            else
                made.insert(identifier, [identifier] { return new PlaceholderClockWindow(identifier); });
        }
        made.insert(QStringLiteral("preferencesWindow"), [] {
            QWidget *w = makePlaceholderPanel(QStringLiteral("preferencesWindow"), QStringLiteral("Preferences"),
                                              QStringLiteral("Coming soon."), QSize(900, 600));
            w->setWindowTitle(QStringLiteral("Tempelo PRO"));
            return w;
        });
        made.insert(QStringLiteral("aboutWindow"), [] {
            QWidget *w = makePlaceholderPanel(QStringLiteral("aboutWindow"), QStringLiteral("Tempelo PRO"),
                                              QStringLiteral("A clock suite for the desktop."), QSize(360, 220));
            w->setWindowTitle(QStringLiteral("About Tempelo PRO"));
            return w;
        });
        return made;
    }();
    return table;
}

} // namespace

void MainStoryboard::registerScene(const QString &identifier, Maker maker)
{
    scenes().insert(identifier, std::move(maker));
}

bool MainStoryboard::hasScene(const QString &identifier)
{
    return scenes().contains(identifier);
}

bool MainStoryboard::isClockFace(const QString &identifier)
{
    const auto type = clockTypeForWindowIdentifier(identifier);
    return type && ClockFaces::hasFace(*type);
}

QWidget *MainStoryboard::instantiate(const QString &identifier)
{
    const auto it = scenes().constFind(identifier);
    return it == scenes().cend() || !*it ? nullptr : (*it)();
}
