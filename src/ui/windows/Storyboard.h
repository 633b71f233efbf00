#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

// The scenes windows are made from by identifier ("analogWindow",
// "preferencesWindow", "aboutWindow"…). The application fills the table when
// it starts; any layer may then open a scene by name without knowing who
// builds it. The table is also the list of every window, popover content,
// sheet and panel the program shows, so whatever looks at them all (the
// readability test) finds a new one by itself. The program opens its scenes
// through instantiate() too, so what is looked at is what the user gets.
class Storyboard
{
public:
    // What a scene is opened for where the program has it: the window it
    // belongs to, and the object it shows (a ringing alarm…). A scene opened
    // without them (the walk over every scene) shows a sample of its own.
    struct Input
    {
        QWidget *owner = nullptr;
        QObject *subject = nullptr;
    };
    using Maker = std::function<QWidget *()>;
    using InputMaker = std::function<QWidget *(const Input &input)>;

    // Replaces an earlier maker of the same identifier.
    static void registerScene(const QString &identifier, Maker maker);
    static void registerScene(const QString &identifier, InputMaker maker);
    static bool hasScene(const QString &identifier);
    // Every identifier with a maker, in the order they were first put in.
    static QStringList identifiers();
    // A new window, owned by the caller (or by input.owner when the scene
    // makes it a child of that); null for an unknown scene or a maker that
    // makes nothing.
    static QWidget *instantiate(const QString &identifier, const Input &input);
    static QWidget *instantiate(const QString &identifier);
};
