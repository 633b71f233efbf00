#pragma once

// What the digital settings page tests share: fresh digital settings in a
// defaults file of the test's own home, loaded (so a write saves) or not,
// and a look at what was saved.

#include "../panels/PanelFixture.h"
#include "SettingsPageGestures.h"

#include "core/ClockNotifications.h"
#include "settings/DigitalClockPreferences.h"

namespace digital_page_test {

using D = DigitalClockPreferences;
using panel_test::NotificationLog;
using settings_page_test::pick;
using settings_page_test::PreferencesWindow;
using settings_page_test::Shown;

inline const QString digitalDefaultsKey = QStringLiteral("TPDigitalPreferences");

inline const QString backgroundRedraw = QString(notificationRedrawBackgroundDigital);
inline const QString timeRedraw = QString(notificationRedrawDigitalTime4334);
inline const QString dateRedraw = QString(notificationRedrawDigitalBackground43987);
inline const QString alarmsRedraw = QString(notificationDigitalRedrawAlarms938457);

// Nothing stored and every digital setting at its default.
inline void resetDigitalSettings(bool loaded = true)
{
    UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/digital-pages.json"));
    UserDefaults::standard().removePersistentDomain();
    D::live().resetToInitialState();
    D::loadFromDefaults();
    D::setIsLoaded(loaded);
}

inline QVariantMap savedDigitalSettings()
{
    return UserDefaults::standard().dictionaryForKey(digitalDefaultsKey);
}

inline void forgetSavedDigitalSettings()
{
    UserDefaults::standard().removeObject(digitalDefaultsKey);
}

// The digital face's redraw names among the posts, in order.
inline QStringList redraws(const NotificationLog &log)
{
    QStringList out;
    for (const QString &name : log.names())
        if (name == backgroundRedraw || name == timeRedraw || name == dateRedraw || name == alarmsRedraw)
            out.append(name);
    return out;
}

} // namespace digital_page_test
