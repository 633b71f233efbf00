#pragma once

#include "core/ClockTypes.h"
#include "preferences/panels/RecentImageHistoryAnalog.h"

#include <QSizeF>
#include <QString>


// What one clock part's recent-image grid shows and what a pick does: the
// list (the shared one, or the digital clock's own), the picture setting of
// the type's live settings a pick writes, the name the pick is posted under
// with the path, and the cell size.
struct RecentImagesDescriptor
{
    ClockType type = ClockType::Analog;
    int imagePathSetting = -1;
    const RecentImageList *list = &RecentImageHistoryAnalog::list();
    QString selectedNotification;
    // Empty: square cells, the grid's width over its columns.
    QSizeF cellSize;
};
