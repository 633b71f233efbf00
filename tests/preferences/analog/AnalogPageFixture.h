#pragma once

// What the analog settings page tests share: fresh analog settings stored in
// a file of the test's own home, a log of the face's redraw notifications,
// and the user's ways of working a page's controls.

#include "SettingsPageGestures.h"
#include "TestMain.h"

#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "settings/AnalogClockPreferences.h"

#include <QWidget>

namespace analog_page_test {

using P = AnalogClockPreferences;

inline const QString ticks = QString(notificationRedrawAnalogTicks);
inline const QString numbers = QString(notificationRedrawNumbers943875);
inline const QString date = QString(notificationRedrawDate87346876);
inline const QString alarms = QString(notificationRedrawAlarms938457);

inline void initProgram()
{
    UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/analog-pages.json"));
}

// Defaults live, nothing stored, and loaded, so the next write saves.
inline void resetSettings()
{
    UserDefaults::standard().removePersistentDomain();
    P::live().resetToInitialState();
    P::loadFromDefaults();
}

// The analog settings dictionary as saved.
inline QVariantMap stored()
{
    return UserDefaults::standard().object(QStringLiteral("TPAnalogPreferences")).toMap();
}

inline void forgetStored()
{
    UserDefaults::standard().removeObject(QStringLiteral("TPAnalogPreferences"));
}

// A live analog setting by its key, as a plain value.
inline QVariant liveValue(const QString &key)
{
    const int id = P::live().indexOfKey(key);
    if (id < 0)
        return {};
    return std::visit([](const auto &v) { return QVariant::fromValue(v); }, P::live().value(id));
}

// The setting's live value is what the dictionary holds under its key.
inline bool savedAsLive(const QString &key)
{
    const int id = P::live().indexOfKey(key);
    return id >= 0 && stored().value(key) == LiveSettings::toStored(P::live().setting(id).kind, P::live().value(id));
}

// The analog face's redraw notifications, in the order posted.
class RedrawLog : public QObject
{
public:
    RedrawLog()
    {
        NotificationCenter::defaultCenter().addObserver(this, QString(), [this](const Notification &n) {
            if (n.name == ticks || n.name == numbers || n.name == date || n.name == alarms
                || n.name == QString(notificationRedrawAanlogHands)
                || n.name == QString(notificationRedrawBackground03782))
                names << n.name;
        });
    }
    QStringList names;
};

// The user's gestures, shared with the other clock types' page tests.
using settings_page_test::pick;
using settings_page_test::pickColour;
using settings_page_test::pressAt;
using settings_page_test::Shown;

} // namespace analog_page_test
