#pragma once

#include <QString>

#include <functional>

// Desktop notifications (title, text, the desktop's default sound) through the
// freedesktop notification service on the session bus. Tests, and the tray
// when no notification service runs, install a sender of their own.
class UserNotifications
{
public:
    using Sender = std::function<bool(const QString &title, const QString &text)>;

    // True when the notification was handed to a sender or the service.
    static bool deliver(const QString &title, const QString &text);
    // Replaces the sender (empty restores the session-bus service).
    static void setSender(Sender sender);
    // Used when the service is not on the bus.
    static void setFallback(Sender fallback);
};
