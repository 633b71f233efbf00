#pragma once

// What the digital settings page tests share: fresh digital settings in a
// defaults file of the test's own home, loaded (so a write saves) or not,
// and a look at what was saved.

#include "../panels/PanelFixture.h"
#include "SettingsPageGestures.h"

#include "core/ClockNotifications.h"
#include "settings/DigitalClockPreferences.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/SlidingSheet.h"

namespace digital_page_test {

using D = DigitalClockPreferences;
using panel_test::NotificationLog;
using settings_page_test::pick;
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

// A preferences window for the image editor to slide into, for the life of
// a test; the slide is short.
struct PreferencesWindow
{
    QWidget window;

    PreferencesWindow()
    {
        SlidingSheet::setDuration(40);
        window.resize(900, 640);
        window.show();
        preferencesWindowController() = &window;
    }
    ~PreferencesWindow() { preferencesWindowController().clear(); }
};

} // namespace digital_page_test
