#pragma once

#include "breaktime/settings/RemovableInstalledUserAppsTableRowView.h"

#include <QColor>

// The row of the wizard's application list: the exceptions list's row, with
// the colour the wizard's rows keep for their look.
class InstalledAppsTableRowView : public RemovableInstalledUserAppsTableRowView
{
    Q_OBJECT
public:
    explicit InstalledAppsTableRowView(QWidget *parent = nullptr);

    // Kept for the row's look; painting does not use it.
    QColor col() const { return m_col; }

private:
    QColor m_col = QColor::fromRgbF(0.086f, 0.196f, 0.337f, 1.0f);
};
