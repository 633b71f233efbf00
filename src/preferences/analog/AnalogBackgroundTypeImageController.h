#pragma once

#include "preferences/analog/AnalogRecentImagesController.h"
#include "preferences/clocksettings/BackgroundPicturePage.h"

// The analog background's picture page: the image editor for the analog
// background, the "Background image" caption, the analog background switch
// and the shared list's grid.
class AnalogBackgroundTypeImageController : public BackgroundPicturePage
{
    Q_OBJECT
public:
    static BackgroundPictureDescriptor pictureDescriptor();

    explicit AnalogBackgroundTypeImageController(QWidget *parent = nullptr);

    AnalogRecentImagesController *recentImages() const
    {
        return static_cast<AnalogRecentImagesController *>(recentImagesHost());
    }
};
