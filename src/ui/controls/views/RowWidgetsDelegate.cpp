/*
 * Replaces item painting with nothing; sizes and editors stay the base's.
 */
#include "ui/controls/views/RowWidgetsDelegate.h"

void RowWidgetsDelegate::paint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const {}
