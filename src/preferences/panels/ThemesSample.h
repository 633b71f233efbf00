#pragma once

#include "platform/UserFile.h"

#include <QImage>
#include <QString>

// One saved theme as a theme carousel shows it. The picture is read from its
// file each time it is asked for, so a missing file is simply an empty image.
class ThemesSample
{
public:
    QString uuid = QStringLiteral("nil");
    QString name = QStringLiteral("nil");
    bool isDefault = true;
    QString imagePath; // empty: no picture

    QImage image() const { return UserFile::readImage(imagePath); }
};
