#pragma once

#include "ui/controls/views/LastImageCollection.h"

// The recent-image grid of the analog background: a pick becomes the
// background picture and the grid's order becomes the shared recent list.
class AnalogLastImagesCollection : public LastImageCollection
{
    Q_OBJECT
public:
    using LastImageCollection::LastImageCollection;

    void imageWasSelectedWith(const QString &imagePath) override;
};
