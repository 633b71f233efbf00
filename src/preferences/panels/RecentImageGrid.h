#pragma once

#include "preferences/panels/RecentImagesDescriptor.h"
#include "ui/controls/views/LastImageCollection.h"

// The recent-image grid of one clock part: a pick becomes the part's picture
// (the setting's change reloads and redraws it and saves), is posted under
// the part's name, and the grid's order, picked path first and the rest as
// they were, becomes the stored list.
class RecentImageGrid : public LastImageCollection
{
    Q_OBJECT
public:
    explicit RecentImageGrid(RecentImagesDescriptor descriptor, QWidget *parent = nullptr);
    RecentImageGrid(RecentImagesDescriptor descriptor, const QRect &frame, QWidget *parent = nullptr);

    const RecentImagesDescriptor &descriptor() const { return m_d; }

    QSizeF cellSize() const override;
    void imageWasSelectedWith(const QString &imagePath) override;

private:
    RecentImagesDescriptor m_d;
};
