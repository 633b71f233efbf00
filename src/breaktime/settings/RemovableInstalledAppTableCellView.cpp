#include "breaktime/settings/RemovableInstalledAppTableCellView.h"

#include "breaktime/settings/ExceptionRemoveButton.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "ui/controls/text/ElidedLabel.h"
#include "ui/theme/InterfaceColors.h"

#include <QHBoxLayout>
#include <QLabel>

RemovableInstalledAppTableCellView::RemovableInstalledAppTableCellView(QWidget *parent)
    : QWidget(parent),
      m_imageDescription(new QLabel(this)),
      m_textField(new ElidedLabel(this)),
      m_removeButton(new ExceptionRemoveButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 2, 12, 2);
    layout->setSpacing(10);
    m_imageDescription->setFixedSize(24, 24);
    QPalette palette = m_textField->palette();
    // Inside the list the label takes the view's text role.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, InterfaceColors::allLabelsColors());
    m_textField->setPalette(palette);
    // A long name ends in "…" clear of what follows it, whole in its tip.
    m_removeButton->setFixedSize(m_removeButton->sizeHint());
    layout->addWidget(m_imageDescription);
    layout->addWidget(m_textField, 1);
    layout->addWidget(m_removeButton);

    connect(m_removeButton, &ExceptionRemoveButton::actionSent, this,
            &RemovableInstalledAppTableCellView::removeCurrentApp);
}

void RemovableInstalledAppTableCellView::refreshFromAppInfo()
{
    m_textField->setText(m_appInfo.appName);
    m_imageDescription->setPixmap(m_appInfo.descriptionImage.pixmap(m_imageDescription->size()));
    m_removeButton->updateTrackingAreas();
}

void RemovableInstalledAppTableCellView::removeCurrentApp()
{
    // A copy: the observer may delete this cell while the notice is delivered.
    const QString id = m_appInfo.bundeleIdentifier;
    NotificationCenter::defaultCenter().post(QString(removeAppFromTableNotification), id);
}
