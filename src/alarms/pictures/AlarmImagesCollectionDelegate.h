#pragma once

#include <QImage>
#include <QString>

// Told which picture the user picked in a AlarmImagesCollection. The
// picture picker of the alarm editor is the one that listens.
class AlarmImagesCollectionDelegate
{
public:
    virtual ~AlarmImagesCollectionDelegate() = default;
    // The image is the one the cell showed, null when the name has no file.
    virtual void imageWasSelected(const QImage &image, const QString &name) = 0;
};
