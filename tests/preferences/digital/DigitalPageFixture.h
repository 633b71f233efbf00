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
using panel_test::PreferencesWindow;
using settings_page_test::pick;
using settings_page_test::Shown;

inline const QString backgroundRedraw = QString(notificationRedrawBackgroundDigital);
inline const QString timeRedraw = QString(notificationRedrawDigitalTime4334);
inline const QString dateRedraw = QString(notificationRedrawDigitalBackground43987);
inline const QString alarmsRedraw = QString(notificationDigitalRedrawAlarms938457);

// Nothing stored and every digital setting at its default.
inline void resetDigitalSettings(bool loaded = true)
{
    panel_test::resetSettingsOf(ClockType::Digital, QStringLiteral("digital-pages.json"), loaded);
}

inline QVariantMap savedDigitalSettings()
{
    return panel_test::savedSettingsOf(ClockType::Digital);
}

inline void forgetSavedDigitalSettings()
{
    panel_test::forgetSavedSettingsOf(ClockType::Digital);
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
