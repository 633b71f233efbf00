#include "ui/controls/layout/PanelRows.h"

#include "ui/controls/text/UnifiedTextField.h"
#include "ui/controls/text/UnifiedTextFieldTitle.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace PanelRows {

void setChecked(QAbstractButton *button, bool on)
{
    const QSignalBlocker blocker(button);
    button->setChecked(on);
}

UnifiedTextField *caption(const QString &text, QWidget *parent)
{
    auto *label = new UnifiedTextField(text, parent);
    label->setAlignType(0);
    label->setAlign(0);
    return label;
}

QHBoxLayout *buttonRow(QAbstractButton *button, QWidget *label)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(button);
    row->addWidget(label);
    row->addStretch(1);
    return row;
}

QHBoxLayout *buttonRow(QAbstractButton *button, const QString &text, QWidget *parent)
{
    return buttonRow(button, caption(text, parent));
}

QGridLayout *captionGrid()
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(14);
    grid->setColumnMinimumWidth(0, 130);
    return grid;
}

void addRow(QGridLayout *grid, int row, QWidget *caption, QWidget *control)
{
    grid->addWidget(caption, row, 0);
    grid->addWidget(control, row, 1, Qt::AlignLeft);
}

void addRow(QGridLayout *grid, int row, QLayout *caption, QWidget *control)
{
    grid->addLayout(caption, row, 0);
    grid->addWidget(control, row, 1, Qt::AlignLeft);
}

QVBoxLayout *pageColumn(QWidget *page, const QString &title)
{
    auto *heading = new UnifiedTextFieldTitle(page);
    heading->setAlign(0);
    heading->setText(title);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(40, 24, 40, 24);
    column->setSpacing(16);
    column->addWidget(heading);
    return column;
}

void setEnabled(const QList<QWidget *> &controls, bool enabled)
{
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}

} // namespace PanelRows
