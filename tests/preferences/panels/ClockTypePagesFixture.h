#pragma once

// The generic settings pages as each clock type configures them, for tests
// that run one row per type: small descriptors built from the type's live
// settings by key, with the type's notification names, where the type has no
// page of its own yet.

#include "ClockTypes.h"
#include "PanelFixture.h"

#include "core/ClockNotifications.h"
#include "preferences/bend/BendSettingsDescriptors.h"
#include "preferences/panels/AlarmIndicatorDescriptor.h"
#include "preferences/panels/BackgroundPanelDescriptor.h"
#include "preferences/panels/RecentImageHistoryDigital.h"
#include "preferences/panels/RecentImagesDescriptor.h"
#include "settings/ClockTypeSettings.h"

#include <QImage>
#include <QTemporaryDir>

namespace clock_type_pages_test {

inline ClockType typeNamed(const QString &name)
{
    return *clockTypeForName(name);
}

// Nothing stored; every type's settings at their defaults, loaded but not
// saving, so a test sees what a page writes in the live settings alone.
inline void resetEveryType()
{
    UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/clock-type-pages.json"));
    UserDefaults::standard().removePersistentDomain();
    tempelo_test::loadAllUnsaved();
}

inline int settingId(ClockType type, const char *key)
{
    return ClockTypeSettings::live(type).indexOfKey(QString::fromLatin1(key));
}

// The recent grid of a picture slot (its path setting's key): the digital
// clock keeps its own list and wide cells, the others share the list; the
// pick name is each grid's own.
inline RecentImagesDescriptor recentImages(ClockType type, const char *pathKey = "backgroundImagePath")
{
    RecentImagesDescriptor d;
    d.type = type;
    d.imagePathSetting = settingId(type, pathKey);
    d.selectedNotification = QString(notificationImageHistoryAnalogHasSelected);
    switch (type) {
    case ClockType::Digital:
        d.list = &RecentImageHistoryDigital::list();
        d.selectedNotification = QString(notificationImageHistoryDigitalHasSelected888);
        d.cellSize = QSizeF(77, 35);
        break;
    case ClockType::Hybrid:
        d.selectedNotification = QString(notificationImageHybridHistoryHasSelected0590);
        break;
    case ClockType::Bend:
        d.selectedNotification = QString(notificationImageHistoryBendHasSelected888);
        break;
    case ClockType::Analog:
    case ClockType::FantasyMinutes:
    case ClockType::FantasySeconds:
        break;
    }
    return d;
}

// The border of each type: the analog and digital pages offer a radius; the
// bend page (its own descriptor) and the hybrid page offer none though the
// settings hold one; the fantasy faces have none at all.
inline BackgroundPanelDescriptor border(ClockType type)
{
    if (type == ClockType::Bend)
        return BendSettingsDescriptors::border();
    BackgroundPanelDescriptor d;
    d.settings = [type]() -> LiveSettings & { return ClockTypeSettings::live(type); };
    d.borderColor = settingId(type, "borderColor");
    d.borderWidth = settingId(type, "border") >= 0 ? settingId(type, "border") : settingId(type, "borderWidth");
    d.borderRadius = type == ClockType::Analog || type == ClockType::Digital ? settingId(type, "borderRadius") : -1;
    return d;
}

inline AlarmIndicatorDescriptor alarmIndicator(ClockType type)
{
    AlarmIndicatorDescriptor d;
    d.type = type;
    d.show = settingId(type, "alarmsShow");
    d.color = settingId(type, "alarmsColor");
    d.info = QStringLiteral("A bell shows while an alarm is set.");
    return d;
}

// Small pictures of different colours in a folder of the test's own.
class Pictures
{
public:
    QStringList make(int count)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            const QString path = m_dir.filePath(QStringLiteral("clock_%1.png").arg(m_made++));
            QImage image(30, 30, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 50 % 360, 200, 220));
            image.save(path);
            paths.append(path);
        }
        return paths;
    }

private:
    QTemporaryDir m_dir;
    int m_made = 0;
};

} // namespace clock_type_pages_test
