/*
 * Sets up the shared picture page for the analog background, with its crop type and recent images.
 */
#include "preferences/analog/AnalogBackgroundTypeImageController.h"

#include "core/ClockNotifications.h"

BackgroundPictureDescriptor AnalogBackgroundTypeImageController::pictureDescriptor()
{
    BackgroundPictureDescriptor d;
    d.cropType = ImageEditorCropType::analog;
    d.imageCaption = true;
    d.enabledNotification = QString(notificationAnalogBackgroundHasBeenEnabledOrDisabled222541);
    // recentImages() casts the host to this type without a check, so the factory must keep making
    // it.
    d.recentImages = [](QWidget *page) { return new AnalogRecentImagesController(page); };
    return d;
}

AnalogBackgroundTypeImageController::AnalogBackgroundTypeImageController(QWidget *parent)
    : BackgroundPicturePage(pictureDescriptor(), parent)
{
    setObjectName(QStringLiteral("AnalogBackgroundTypeImageController"));
}
