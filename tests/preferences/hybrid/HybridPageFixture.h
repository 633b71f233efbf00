#pragma once

// What the hybrid settings page tests share: fresh hybrid settings in a
// defaults file of the test's own home, loaded (so a write saves) or not,
// and a look at what was saved and posted.

#include "../panels/PanelFixture.h"
#include "SettingsPageGestures.h"

#include "core/ClockNotifications.h"
#include "preferences/panels/SettingRowsPage.h"
#include "settings/HybridClockPreferences.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/text/UnifiedTextField.h"

namespace hybrid_page_test {

using H = HybridClockPreferences;
using panel_test::NotificationLog;
using settings_page_test::pick;
using settings_page_test::PreferencesWindow;
using settings_page_test::Shown;

inline const QString backgroundRedraw = QString(notificationRedrawHybridBackground948);
inline const QString alarmRedraw = QString(notificationRedrawHybridAlarm87436);
inline const QString timeRedraw = QString(notificationRedrawHybridTime23);
inline const QString dateRedraw = QString(notificationRedrawHybridDate38276);
inline const QString gaugesRedraw = QString(notificationRedrawHybridSystemInfo78346);
inline const QString customInfo = QString(notificationHybridBackgroundPanelChangeCustomInfo);

// Nothing stored and every hybrid setting at its default.
inline void resetHybridSettings(bool loaded = true)
{
    panel_test::resetSettingsOf(ClockType::Hybrid, QStringLiteral("hybrid-pages.json"), loaded);
}

inline QVariantMap savedHybridSettings()
{
    return panel_test::savedSettingsOf(ClockType::Hybrid);
}

inline void forgetSavedHybridSettings()
{
    panel_test::forgetSavedSettingsOf(ClockType::Hybrid);
}

// The hybrid face's redraw names among the posts, in order.
inline QStringList redraws(const NotificationLog &log)
{
    QStringList out;
    for (const QString &name : log.names())
        if (name == backgroundRedraw || name == alarmRedraw || name == timeRedraw || name == dateRedraw
            || name == gaugesRedraw || name == customInfo)
            out.append(name);
    return out;
}

// A live hybrid setting by its key, as a plain value.
inline QVariant liveValue(const QString &key)
{
    const int id = H::live().indexOfKey(key);
    if (id < 0)
        return {};
    return std::visit([](const auto &v) { return QVariant::fromValue(v); }, H::live().value(id));
}

inline QVariant storedForm(const QString &key)
{
    const int id = H::live().indexOfKey(key);
    return LiveSettings::toStored(H::live().setting(id).kind, H::live().value(id));
}

// Whether the caption beside the control of `setting` is drawn dimmed: in
// another colour than a caption switched on shows.
inline bool captionDimmed(const SettingRowsPage *page, int setting)
{
    const auto *caption = qobject_cast<UnifiedTextField *>(page->captionOf(setting));
    UnifiedTextField on(caption->text());
    return caption->shownTextColor() != on.shownTextColor();
}

// Straight to the well, as the colour panel's last step sends it.
inline void takeColour(RoundColorWell *well, const QColor &colour)
{
    well->setColor(colour);
    emit well->actionSent();
}

} // namespace hybrid_page_test
