/*
 * Lays out a single replaceable label in a cell that lets the pointer through.
 */
#include "ui/controls/navigation/SettingsMenuTableCellView.h"

#include "platform/FontResolver.h"

#include <QHBoxLayout>
#include <QLabel>

SettingsMenuTableCellView::SettingsMenuTableCellView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(titleIndent, 0, 4, 0);
    auto *label = new QLabel(this);
    label->setFont(FontResolver::fontOrDefault(QStringLiteral("HelveticaNeue"), titlePixelSize));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Goes through setTitle like any later label, which needs the layout made above.
    setTitle(label);
}

void SettingsMenuTableCellView::setTitle(QLabel *label)
{
    // Without this, passing the current label again would delete it and then use it.
    if (label == m_title)
        return;
    delete m_title;
    m_title = label;
    if (!m_title)
        return;
    m_title->setParent(this);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Inside an item view the inherited role would be Text; the title colour is WindowText.
    m_title->setForegroundRole(QPalette::WindowText);
    layout()->addWidget(m_title);
}
