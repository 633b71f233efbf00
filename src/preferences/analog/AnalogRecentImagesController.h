#pragma once

#include "preferences/analog/AnalogLastImagesCollection.h"
#include "preferences/panels/RecentImagesHost.h"

// Hosts the analog recent-image grid on the background picture page; the
// shared list's host with the analog grid.
class AnalogRecentImagesController : public RecentImagesHost
{
    Q_OBJECT
public:
    explicit AnalogRecentImagesController(QWidget *parent = nullptr);

    AnalogLastImagesCollection *recentsImageView() const
    {
        return static_cast<AnalogLastImagesCollection *>(RecentImagesHost::recentsImageView());
    }
};
