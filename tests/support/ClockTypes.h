#pragma once

// The six clock types as test rows, read from the program's one clock-type
// table (index order, its names as data tags) with each type's live
// settings, and values that differ from each setting's default.

#include "core/ClockTypes.h"
#include "settings/ClockTypeSettings.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <variant>
#include <vector>

namespace tempelo_test {

struct ClockTypeCase
{
    ClockType type;
    const char *name; // the table's name: "analog", "fantasy-seconds"…
    LiveSettings &live() const { return ClockTypeSettings::live(type); }
};

inline const std::vector<ClockTypeCase> &clockTypes()
{
    static const std::vector<ClockTypeCase> types = [] {
        std::vector<ClockTypeCase> v;
        for (const ClockTypeRow &row : clockTypeTable())
            v.push_back({row.type, row.name.data()});
        return v;
    }();
    return types;
}

// The live settings of the type the table names so.
// Every type's settings fresh from the store and marked unloaded, so what a
// test writes is never saved.
inline void loadAllUnsaved()
{
    for (const ClockTypeCase &t : clockTypes()) {
        t.live().resetToInitialState();
        t.live().loadFromDefaults();
        t.live().setIsLoaded(false);
    }
}

inline LiveSettings &liveOf(const QString &name)
{
    const std::optional<ClockType> type = clockTypeForName(name);
    if (!type)
        qFatal("unknown clock type %s", qPrintable(name));
    return ClockTypeSettings::live(*type);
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

// A live setting by its key, as a plain value; none for a key the type
// lacks.
inline QVariant valueOfKey(const LiveSettings &live, const QString &key)
{
    const int id = live.indexOfKey(key);
    if (id < 0)
        return {};
    return std::visit([](const auto &v) { return QVariant::fromValue(v); }, live.value(id));
}

// The live setting of that key as the defaults file stores it.
inline QVariant storedFormOfKey(const LiveSettings &live, const QString &key)
{
    const int id = live.indexOfKey(key);
    return LiveSettings::toStored(live.setting(id).kind, live.value(id));
}

} // namespace tempelo_test
