/*
 * Leaves painting and cell handling to the base row.
 */
#include "breaktime/settings/InstalledAppsTableRowView.h"

InstalledAppsTableRowView::InstalledAppsTableRowView(QWidget *parent) : RemovableInstalledUserAppsTableRowView(parent)
{
}
