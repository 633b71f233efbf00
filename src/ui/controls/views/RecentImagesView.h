#pragma once

#include <QWidget>

// A plain container the picture pages place their recent-image grids in.
class RecentImagesView : public QWidget
{
public:
    using QWidget::QWidget;
};
