#pragma once

// What the hands-page tests share: fresh analog settings and defaults for
// every case, a log of posted notification names, and a check that a value
// reached the stored analog dictionary.

#include "TestMain.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "settings/AnalogClockPreferences.h"

#include <QObject>
#include <QStringList>

namespace hands_test {

inline void resetAnalogSettings()
{
    UserDefaults::resetStandard(tempelo_test::homeDir()
                                + QStringLiteral("/defaults-%1%2.json")
                                      .arg(QString::fromLatin1(QTest::currentTestFunction()),
                                           QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))));
    AnalogClockPreferences::live().resetToInitialState();
}

// The stored analog dictionary, or an empty one when nothing was saved.
inline QVariantMap storedAnalogSettings()
{
    return UserDefaults::standard().dictionaryForKey(AnalogClockPreferences::live().descriptor().defaultsKey);
}

// Whether the stored analog dictionary holds `expected` for setting `id`.
inline bool storedAs(int id, const SettingValue &expected)
{
    const SettingDescriptor &row = AnalogClockPreferences::live().setting(id);
    SettingValue stored;
    return LiveSettings::fromStored(row.kind, storedAnalogSettings().value(row.key), &stored) && stored == expected;
}

// Every notification name posted while it lives, in order.
class PostLog : public QObject
{
public:
    PostLog()
    {
        NotificationCenter::defaultCenter().addObserver(this, QString(),
                                                        [this](const Notification &n) { names << n.name; });
    }
    QStringList names;
};

} // namespace hands_test
