#pragma once

// What the settings-page tests share: fresh analog settings in a defaults
// file of their own, a log of the notifications a page posts, and a look at
// what was saved.

#include "TestMain.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "settings/AnalogClockPreferences.h"
#include "settings/ClockTypeSettings.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace panel_test {

inline const QString analogDefaultsKey = QStringLiteral("TPAnalogPreferences");

// Nothing stored, every analog setting at its default and loaded.
inline void resetAnalogSettings()
{
    UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/panels-defaults.json"));
    UserDefaults::standard().removePersistentDomain();
    AnalogClockPreferences::live().resetToInitialState();
    AnalogClockPreferences::loadFromDefaults();
}

inline QVariantMap savedAnalogSettings()
{
    return UserDefaults::standard().dictionaryForKey(analogDefaultsKey);
}

inline void forgetSavedAnalogSettings()
{
    UserDefaults::standard().removeObject(analogDefaultsKey);
}

// Nothing stored and every setting of the type at its default, in a
// defaults file of the test's own; loaded (so a write saves) or not.
inline void resetSettingsOf(ClockType type, const QString &fileName, bool loaded)
{
    UserDefaults::resetStandard(tempelo_test::homeDir() + QLatin1Char('/') + fileName);
    UserDefaults::standard().removePersistentDomain();
    LiveSettings &live = ClockTypeSettings::live(type);
    live.resetToInitialState();
    live.loadFromDefaults();
    live.setIsLoaded(loaded);
}

inline QVariantMap savedSettingsOf(ClockType type)
{
    return UserDefaults::standard().dictionaryForKey(QString(clockTypeRow(type).defaultsKey));
}

inline void forgetSavedSettingsOf(ClockType type)
{
    UserDefaults::standard().removeObject(QString(clockTypeRow(type).defaultsKey));
}

// Every notification posted while it lives, in order.
class NotificationLog : public QObject
{
public:
    NotificationLog()
    {
        NotificationCenter::defaultCenter().addObserver(this, QString(), [this](const Notification &n) {
            m_posts.emplace_back(n.name, n.object);
        });
    }

    void clear() { m_posts.clear(); }

    QStringList names() const
    {
        QStringList out;
        for (const auto &post : m_posts)
            out.append(post.first);
        return out;
    }
    int count(const QString &name) const { return int(names().count(name)); }
    // Objects posted with the name, in order.
    QVariantList objects(const QString &name) const
    {
        QVariantList out;
        for (const auto &post : m_posts)
            if (post.first == name)
                out.append(post.second);
        return out;
    }

private:
    std::vector<std::pair<QString, QVariant>> m_posts;
};

} // namespace panel_test
