#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The scenes windows are made from by identifier: the six clock windows,
// "preferencesWindow" and "aboutWindow". Every scene starts as a placeholder
// window; the subsystem that owns a window registers its own maker.
class MainStoryboard
{
public:
    using Maker = std::function<QWidget *()>;

    static void registerScene(const QString &identifier, Maker maker);
    static bool hasScene(const QString &identifier);
    // A new top-level window, owned by the caller; null for an unknown scene.
    static QWidget *instantiate(const QString &identifier);
};
