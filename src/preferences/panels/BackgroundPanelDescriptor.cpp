/*
 * Builds a descriptor by looking up each setting's name in a clock type's live settings and
 * keeping the index found.
 */
#include "preferences/panels/BackgroundPanelDescriptor.h"

#include "settings/ClockTypeSettings.h"

#include <utility>

BackgroundPanelDescriptor BackgroundPanelDescriptor::withSettingsOf(ClockType type)
{
    using D = BackgroundPanelDescriptor;
    // Pairs each index member with its key so that one loop fills them all; a further setting
    // needs just another row.
    static const std::pair<int D::*, const char *> keys[] = {
        {&D::enabled, "backgroundIsEnabled"}, {&D::opacity, "backgroundOpacity"},
        {&D::type, "backgroundType"},         {&D::color, "backgroundColor"},
        {&D::gradientStyle, "gradientStyle"}, {&D::gradientColor1, "gradientColor1"},
        {&D::gradientColor2, "gradientColor2"}, {&D::borderColor, "borderColor"},
        {&D::borderRadius, "borderRadius"},   {&D::borderWidth, "border"},
    };
    const LiveSettings &live = ClockTypeSettings::live(type);
    D d;
    // Captures the type and not the settings, so each call asks for the live object again.
    d.settings = [type]() -> LiveSettings & { return ClockTypeSettings::live(type); };
    for (const auto &[member, key] : keys)
        d.*member = live.indexOfKey(QString::fromLatin1(key));
    if (d.borderWidth < 0)
        d.borderWidth = live.indexOfKey(QStringLiteral("borderWidth"));
    return d;
}
