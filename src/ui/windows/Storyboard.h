#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The scenes windows are made from by identifier ("analogWindow",
// "preferencesWindow", "aboutWindow"…). The application fills the table when
// it starts; any layer may then open a scene by name without knowing who
// builds it. The table is also the list of every window, popover content,
// sheet and panel the program shows, so whatever looks at them all (the
// readability test) finds a new one by itself.
class Storyboard
{
public:
    using Maker = std::function<QWidget *()>;

    // Replaces an earlier maker of the same identifier.
    static void registerScene(const QString &identifier, Maker maker);
    static bool hasScene(const QString &identifier);
    // Every identifier with a maker, in the order they were first put in.
    static QStringList identifiers();
    // A new top-level window, owned by the caller; null for an unknown scene
    // or a maker that makes nothing.
    static QWidget *instantiate(const QString &identifier);
};
