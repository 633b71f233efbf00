#pragma once

#include "core/ClockTypes.h"

#include <QSize>
#include <QString>

// What one clock type's theme carousel needs to know of that type. Its
// themes, and how they are made, applied and deleted, come from the type's
// live settings and theme records.
struct ThemesCarouselDescriptor
{
    ClockType type = ClockType::Analog;
    // An item's picture, shaped like the type's clock window; the item is
    // 10 taller, for the dots under the picture.
    QSize pictureSize{120, 120};
    int visibleItems = 15;
    // Re-reads the stored themes; nothing in the program posts it today.
    QString reloadNotification;

    // The preferences window's page of these themes.
    PreferencesMenuItem themesMenuItem() const { return clockTypeRow(type).themesMenuItem; }
};
