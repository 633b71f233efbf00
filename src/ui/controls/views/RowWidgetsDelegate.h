#pragma once

#include <QStyledItemDelegate>

// The item delegate of a list or a table whose rows are widgets that paint
// the whole row themselves, its selection and its focus mark: it paints
// nothing, so the style's own focus frame (a tinted fill round the current
// item) does not show through a translucent selection or lie beneath the
// row's mark.
class RowWidgetsDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
