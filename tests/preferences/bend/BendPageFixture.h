#pragma once

// What the bend settings page tests share: fresh bend settings in a defaults
// file of the test's own home, loaded (so a write saves) or not, a look at
// what was saved, and a preferences window for the image editor.

#include "../panels/PanelFixture.h"
#include "SettingsPageGestures.h"

#include "core/ClockNotifications.h"
#include "settings/BendClockPreferences.h"

namespace bend_page_test {

using B = BendClockPreferences;
using panel_test::NotificationLog;
using settings_page_test::pick;
using settings_page_test::PreferencesWindow;
using settings_page_test::Shown;

inline const QString bendDefaultsKey = QStringLiteral("TPBendPreferencesValues");

inline const QString backgroundRedraw = QString(notificationRedrawBendBackground948);
inline const QString ticksRedraw = QString(notificationBendTicks9874);
inline const QString dateRedraw = QString(notificationRedrawBendDate38276);
inline const QString alarmsRedraw = QString(notificationBendRedrawAlarms938457);

// Nothing stored and every bend setting at its default.
inline void resetBendSettings(bool loaded = true)
{
    UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/bend-pages.json"));
    UserDefaults::standard().removePersistentDomain();
    B::live().resetToInitialState();
    B::loadFromDefaults();
    B::setIsLoaded(loaded);
}

inline QVariantMap savedBendSettings()
{
    return UserDefaults::standard().dictionaryForKey(bendDefaultsKey);
}

inline void forgetSavedBendSettings()
{
    UserDefaults::standard().removeObject(bendDefaultsKey);
}

// The bend face's redraw names among the posts, in order.
inline QStringList redraws(const NotificationLog &log)
{
    QStringList out;
    for (const QString &name : log.names())
        if (name == backgroundRedraw || name == ticksRedraw || name == dateRedraw || name == alarmsRedraw)
            out.append(name);
    return out;
}

} // namespace bend_page_test
