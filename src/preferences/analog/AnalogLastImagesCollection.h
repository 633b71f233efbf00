#pragma once

#include "preferences/panels/RecentImageGrid.h"

// The recent-image grid of the analog background: a pick becomes the
// background picture and the grid's order becomes the shared recent list.
class AnalogLastImagesCollection : public RecentImageGrid
{
    Q_OBJECT
public:
    static RecentImagesDescriptor recentImagesDescriptor();

    explicit AnalogLastImagesCollection(QWidget *parent = nullptr);
    explicit AnalogLastImagesCollection(const QRect &frame, QWidget *parent = nullptr);
};
