#pragma once

#include "preferences/imageeditor/ImageEditorCropType.h"

#include <QString>

#include <functional>

class QWidget;
class RecentImagesHost;

// What a clock type's background picture page needs of the type: where the
// image editor puts its picture, whether a caption names the button, the
// background switch's notification it greys with, and the recent-image host
// beneath (made with the page as its parent).
struct BackgroundPictureDescriptor
{
    ImageEditorCropType cropType = ImageEditorCropType::analog;
    // "Background image" beside the button; the digital and fantasy pages
    // show the button alone.
    bool imageCaption = true;
    QString enabledNotification;
    std::function<RecentImagesHost *(QWidget *page)> recentImages;
};
