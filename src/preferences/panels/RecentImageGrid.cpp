#include "preferences/panels/RecentImageGrid.h"

#include "platform/NotificationCenter.h"
#include "preferences/panels/RecentImageList.h"
#include "settings/ClockTypeSettings.h"

#include <utility>

RecentImageGrid::RecentImageGrid(RecentImagesDescriptor descriptor, QWidget *parent)
    : LastImageCollection(parent), m_d(std::move(descriptor))
{
}

RecentImageGrid::RecentImageGrid(RecentImagesDescriptor descriptor, const QRect &frame, QWidget *parent)
    : LastImageCollection(frame, parent), m_d(std::move(descriptor))
{
}

QSizeF RecentImageGrid::cellSize() const
{
    return m_d.cellSize.isEmpty() ? LastImageCollection::cellSize() : m_d.cellSize;
}

void RecentImageGrid::imageWasSelectedWith(const QString &imagePath)
{
    // The fill type stays as it is: the grid sits on the picture page.
    ClockTypeSettings::live(m_d.type).setText(m_d.imagePathSetting, imagePath);
    NotificationCenter::defaultCenter().post(m_d.selectedNotification, imagePath);
    // Paths without a picture left `items` as their cells were laid out or
    // read; one still being read stays until its read answers.
    m_d.list->save(items());
}
