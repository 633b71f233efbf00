#pragma once

#include <QString>

#include <functional>

class QWidget;

// The scenes windows are made from by identifier ("analogWindow",
// "preferencesWindow", "aboutWindow"…). The application fills the table when
// it starts; any layer may then open a scene by name without knowing who
// builds it.
class Storyboard
{
public:
    using Maker = std::function<QWidget *()>;

    // Replaces an earlier maker of the same identifier.
    static void registerScene(const QString &identifier, Maker maker);
    static bool hasScene(const QString &identifier);
    // A new top-level window, owned by the caller; null for an unknown scene
    // or a maker that makes nothing.
    static QWidget *instantiate(const QString &identifier);
};
