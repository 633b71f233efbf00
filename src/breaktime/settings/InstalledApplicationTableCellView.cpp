/*
 * Links one application record to the exception IDs stored in BreakTimeOptions.
 * refreshFromAppInfo() reads them to set the box, and a click writes them through
 * onOffButtonAction(), which the list also calls for the space bar. The IDs are read afresh on
 * each call and not kept here, so one row does not write back a stale list over another's change.
 */
#include "breaktime/settings/InstalledApplicationTableCellView.h"

#include "breaktime/BreakTimeOptions.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/text/ElidedLabel.h"
#include "ui/theme/InterfaceColors.h"

#include <QHBoxLayout>
#include <QLabel>

InstalledApplicationTableCellView::InstalledApplicationTableCellView(QWidget *parent)
    : QWidget(parent),
      m_appStateButton(new RoundCheckBoxButton(this)),
      m_imageDescription(new QLabel(this)),
      m_textField(new ElidedLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 2, 10, 2);
    layout->setSpacing(10);
    m_imageDescription->setFixedSize(24, 24);
    m_imageDescription->setScaledContents(false);
    QPalette palette = m_textField->palette();
    // Inside the list the label takes the view's text role.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, InterfaceColors::allLabelsColors());
    m_textField->setPalette(palette);
    // A long name ends in "…" clear of what follows it, whole in its tip.
    layout->addWidget(m_appStateButton);
    layout->addWidget(m_imageDescription);
    layout->addWidget(m_textField, 1);

    // clicked() is not emitted by setChecked(), so refreshing the row does not write the options.
    connect(m_appStateButton, &QAbstractButton::clicked, this, [this] { onOffButtonAction(m_appStateButton); });
}

void InstalledApplicationTableCellView::refreshFromAppInfo()
{
    m_textField->setText(m_appInfo.appName);
    m_imageDescription->setPixmap(m_appInfo.descriptionImage.pixmap(m_imageDescription->size()));
    m_appStateButton->setChecked(BreakTimeOptions::activeAppsIDs().contains(m_appInfo.bundeleIdentifier));
}

// The box must already hold its new state when this runs. A null sender counts as unchecked and
// removes the identifier. The options are written only when the list really changes: an ID already
// present, or one not found to remove, ends without a write.
void InstalledApplicationTableCellView::onOffButtonAction(QAbstractButton *sender)
{
    const QString &id = m_appInfo.bundeleIdentifier;
    QStringList ids = BreakTimeOptions::activeAppsIDs();
    if (sender && sender->isChecked()) {
        if (ids.contains(id))
            return;
        ids.append(id);
        BreakTimeOptions::setActiveAppsIDs(ids);
    } else if (ids.removeAll(id) > 0) {
        BreakTimeOptions::setActiveAppsIDs(ids);
    }
}
