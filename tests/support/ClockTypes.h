#pragma once

// The six clock types' live settings as test rows, and values that differ
// from each setting's default.

#include "settings/AnalogClockPreferences.h"
#include "settings/BendClockPreferences.h"
#include "settings/DigitalClockPreferences.h"
#include "settings/FantasyMinutesPreferences.h"
#include "settings/FantasySecondsPreferences.h"
#include "settings/HibridClockPreferences.h"

#include <QColor>
#include <QString>

#include <vector>

namespace tempelo_test {

struct ClockType
{
    const char *name;
    LiveSettings &(*live)();
};

inline const std::vector<ClockType> &clockTypes()
{
    static const std::vector<ClockType> types = {
        {"Analog", &AnalogClockPreferences::live},
        {"Digital", &DigitalClockPreferences::live},
        {"Hibrid", &HibridClockPreferences::live},
        {"Bend", &BendClockPreferences::live},
        {"FantasyMinutes", &FantasyMinutesPreferences::live},
        {"FantasySeconds", &FantasySecondsPreferences::live},
    };
    return types;
}

inline LiveSettings &liveOf(const QString &name)
{
    for (const ClockType &t : clockTypes())
        if (name == QLatin1String(t.name))
            return t.live();
    qFatal("unknown clock type");
}

// A value of the setting's kind that differs from its default; numbers move by
// `numberStep`, which callers pick to survive or to show narrowing to float.
inline SettingValue otherValue(const SettingDescriptor &s, double numberStep)
{
    switch (s.kind) {
    case SettingKind::Number:
        return std::get<double>(s.defaultValue) + numberStep;
    case SettingKind::ShortNumber:
        return std::get<float>(s.defaultValue) + 0.5f;
    case SettingKind::Code:
        return std::get<int>(s.defaultValue) == 1 ? 0 : 1;
    case SettingKind::Flag:
        return !std::get<bool>(s.defaultValue);
    case SettingKind::Text:
        return std::get<QString>(s.defaultValue) + QStringLiteral("-Bold");
    case SettingKind::ImagePath:
        return QStringLiteral("/elsewhere/pictures/%1.png").arg(s.key);
    case SettingKind::Colour:
        return QColor::fromRgbF(0.25f, 0.5f, 0.75f, 0.5f);
    }
    return {};
}

} // namespace tempelo_test
