#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The scenes windows are made from by identifier: the six clock windows,
// "preferencesWindow" and "aboutWindow". A clock type with a face opens its
// face's window; the other types, and the windows whose subsystem has not
// registered its own maker, open a placeholder that says it is one.
class MainStoryboard
{
public:
    using Maker = std::function<QWidget *()>;

    static void registerScene(const QString &identifier, Maker maker);
    static bool hasScene(const QString &identifier);
    // True for the clock windows whose type has a real face.
    static bool isClockFace(const QString &identifier);
    // A new top-level window, owned by the caller; null for an unknown scene.
    static QWidget *instantiate(const QString &identifier);
};
