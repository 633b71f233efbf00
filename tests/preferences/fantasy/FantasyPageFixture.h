#pragma once

// What the fantasy settings page tests share: both faces' settings fresh in a
// defaults file of the test's own home, loaded (so a write saves) or not, a
// look at what was saved, and the face of a test row.

#include "../panels/PanelFixture.h"

#include "clocks/fantasy/FantasyVariant.h"
#include "core/ClockNotifications.h"
#include "core/ClockTypes.h"
#include "preferences/fantasy/FantasySettingsVariant.h"
#include "settings/LiveSettings.h"

#include <QTest>

namespace fantasy_page_test {

using panel_test::NotificationLog;

// Nothing stored and every setting of both faces at its default.
inline void resetFantasySettings(bool loaded = true)
{
    UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/fantasy-pages.json"));
    UserDefaults::standard().removePersistentDomain();
    for (const FantasyVariant *face : {&FantasyVariant::minutes(), &FantasyVariant::seconds()}) {
        face->live().resetToInitialState();
        face->live().loadFromDefaults();
        face->live().setIsLoaded(loaded);
    }
}

inline QVariantMap savedSettings(ClockType type)
{
    return UserDefaults::standard().dictionaryForKey(QString(clockTypeRow(type).defaultsKey));
}

inline void forgetSavedSettings(ClockType type)
{
    UserDefaults::standard().removeObject(QString(clockTypeRow(type).defaultsKey));
}

inline void addFaceColumn()
{
    QTest::addColumn<int>("face");
}

inline const FantasySettingsVariant &faceOf(int type)
{
    return FantasySettingsVariant::of(static_cast<ClockType>(type));
}

constexpr int fm = int(ClockType::FantasyMinutes);
constexpr int fs = int(ClockType::FantasySeconds);

} // namespace fantasy_page_test
