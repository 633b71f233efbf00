/*
 * Keeps a flat list of observations and calls the matching handlers directly inside post.
 * m_entries holds the observations in registration order, while m_watched holds one destroyed
 * connection per observer, however many entries it has. Both ways an observer can leave
 * altogether, by request or by destruction, end in forget, which clears the two together. Nothing
 * is locked, so calls must not overlap across threads.
 */
#include "platform/NotificationCenter.h"

#include <algorithm>

NotificationCenter &NotificationCenter::defaultCenter()
{
    // Never deleted, so objects torn down late in the process can still reach it.
    static auto *center = new NotificationCenter; // lives for the whole process
    return *center;
}

quint64 NotificationCenter::addObserver(QObject *observer, const QString &name, Handler handler)
{
    Q_ASSERT(observer);
    // 0 means nothing was registered; real tokens start at 1 and are not reused.
    if (!observer || !handler)
        return 0;
    const quint64 token = m_nextToken++;
    m_entries.push_back(Entry{token, observer, name, std::move(handler)});
    if (!m_watched.contains(observer)) {
        m_watched.insert(observer, connect(observer, &QObject::destroyed, this,
                                           [this, observer] { forget(observer); }));
    }
    return token;
}

void NotificationCenter::forget(QObject *observer)
{
    // By the time destroyed is emitted the QPointer has already gone null, so the address alone
    // would not match; the null test is what removes the entries then.
    std::erase_if(m_entries, [observer](const Entry &e) {
        return e.observer.isNull() || e.observer.data() == observer;
    });
    if (auto it = m_watched.find(observer); it != m_watched.end()) {
        disconnect(*it);
        m_watched.erase(it);
    }
}

void NotificationCenter::removeObserver(QObject *observer)
{
    forget(observer);
}

void NotificationCenter::removeObserver(QObject *observer, const QString &name)
{
    // The name is compared exactly: an empty one removes only the observations of every
    // notification, not the observer's named ones.
    std::erase_if(m_entries, [&](const Entry &e) { return e.observer.data() == observer && e.name == name; });
    const bool stillObserving = std::any_of(m_entries.begin(), m_entries.end(),
                                            [observer](const Entry &e) { return e.observer.data() == observer; });
    if (!stillObserving)
        forget(observer);
}

void NotificationCenter::removeObservation(quint64 token)
{
    // The watch in m_watched stays even when this was the observer's last entry; a later
    // addObserver uses it again, and forget copes with finding no entries.
    std::erase_if(m_entries, [token](const Entry &e) { return e.token == token; });
}

void NotificationCenter::post(const QString &name, const QVariant &object)
{
    // Handlers may add or remove observations while we deliver: walk a list of
    // tokens taken now, and skip any that were removed meanwhile.
    std::vector<quint64> tokens;
    tokens.reserve(m_entries.size());
    for (const Entry &e : m_entries) {
        if (e.name.isEmpty() || e.name == name)
            tokens.push_back(e.token);
    }
    const Notification note{name, object};
    // An observation added by a handler has no token in this list and first hears the next post.
    // Looking the token up afresh matters because a handler may have reallocated m_entries.
    for (quint64 token : tokens) {
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [token](const Entry &e) { return e.token == token; });
        if (it == m_entries.end() || it->observer.isNull())
            continue;
        Handler handler = it->handler; // the entry may go away inside the call
        handler(note);
    }
}

int NotificationCenter::observerCount(const QString &name) const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry &e) {
        // Counts observations, so one object registered twice under a name counts as two. Those
        // with an empty name are left out unless the name asked for is empty.
        return e.name == name && !e.observer.isNull();
    }));
}
