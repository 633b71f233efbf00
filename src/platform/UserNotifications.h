#pragma once

#include <QString>

#include <functional>

// Desktop notifications (title, text, the desktop's default sound) through the
// freedesktop notification service on the session bus. Tests install a
// sender of their own. The call to the service never blocks the interface:
// a service that does not answer within serviceTimeoutMs, or answers with an
// error, counts as none.
//
// Warnings about the user's data go through deliverOnce, which tells each
// once while its condition lasts; withdraw takes it back from wherever it
// shows once the condition is over, and the next deliverOnce of its key
// tells it again. Without a service they go to the notice presenter (the
// program's own window, which needs no tray), else to the fallback (the tray's
// balloon); one that nothing could show yet is kept for the first presenter,
// fallback or sender set. Other messages (the break's warning, quotes) go
// without a service to the fallback, else to the notice presenter, which
// takes them back after plainNoticeMs: without a tray and a service they
// would reach no one.
class UserNotifications
{
public:
    using Sender = std::function<bool(const QString &title, const QString &text)>;
    // Takes a notice that was shown back.
    using Withdrawer = std::function<void(const QString &title, const QString &text)>;

    static constexpr int serviceTimeoutMs = 3000;
    // How long a message other than a warning stays in the notice presenter,
    // as long as a tray balloon shows one.
    static constexpr int plainNoticeMs = 10000;

    // Hands the notification to the sender, else to the service; when there
    // is no session bus, or the service does not take it, to the fallback.
    // True when it was handed to a sender, the bus or the fallback.
    static bool deliver(const QString &title, const QString &text);
    // Tells the user about the condition named by key, once however often it
    // is met until it is withdrawn.
    static void deliverOnce(const QString &key, const QString &title, const QString &text);
    // The condition named by key is over: its notice goes from the screen
    // (or from those waiting to be shown), and the next deliverOnce of the
    // key tells it again. Nothing happens for a key not told.
    static void withdraw(const QString &key);
    // True while the notice of key is told and not withdrawn.
    static bool isTold(const QString &key);
    // True while the notice of key is with the notification service, which
    // has not answered yet: a program about to end waits for that.
    static bool isOnItsWay(const QString &key);
    // Replaces the sender (empty restores the session-bus service).
    static void setSender(Sender sender, Withdrawer withdrawer = {});
    // Used when the service is not on the bus.
    static void setFallback(Sender fallback);
    // Shows deliverOnce's warnings when no service takes them, and the other
    // messages when no fallback does either; empty removes it.
    static void setNoticePresenter(Sender presenter, Withdrawer withdrawer = {});
    // Replaces plainNoticeMs (0 restores it).
    static void setPlainNoticeDuration(int ms);
};
