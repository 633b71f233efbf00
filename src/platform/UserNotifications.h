#pragma once

#include <QString>

#include <functional>

// Desktop notifications (title, text, the desktop's default sound) through the
// freedesktop notification service on the session bus. Tests, and the tray
// when no notification service runs, install a sender of their own. Warnings
// about the user's data go through deliverOnce, which tells each at most once
// per run and keeps one that nothing could show yet for the first sender.
class UserNotifications
{
public:
    using Sender = std::function<bool(const QString &title, const QString &text)>;

    // True when the notification was handed to a sender or the service.
    static bool deliver(const QString &title, const QString &text);
    // Tells the user once per run about the condition named by key, however
    // often it is met. When no sender takes the message now (at launch the
    // tray is not up yet), it is handed to the next sender or fallback set.
    static void deliverOnce(const QString &key, const QString &title, const QString &text);
    // Replaces the sender (empty restores the session-bus service).
    static void setSender(Sender sender);
    // Used when the service is not on the bus.
    static void setFallback(Sender fallback);
};
