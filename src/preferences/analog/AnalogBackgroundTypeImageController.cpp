#include "preferences/analog/AnalogBackgroundTypeImageController.h"

#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "ui/controls/text/TPUnifiedTextField.h"

#include <QVBoxLayout>

AnalogBackgroundTypeImageController::AnalogBackgroundTypeImageController(QWidget *parent)
    : QWidget(parent),
      m_imageLabel(new TPUnifiedTextField(QStringLiteral("Background pictures arrive with the image editor."), this))
{
    setObjectName(QStringLiteral("AnalogBackgroundTypeImageController"));
    m_imageLabel->setAlignType(0);
    m_imageLabel->setAlign(0);
    m_imageLabel->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 44, 0, 0);
    layout->addWidget(m_imageLabel);
    layout->addStretch(1);
    NotificationCenter::defaultCenter().addObserver(this, notificationAnalogBackgroundHasBeenEnabledOrDisabled222541,
                                                    [this](const Notification &n) { updateControlStates(n.object); });
}

void AnalogBackgroundTypeImageController::updateControlStates(const QVariant &object)
{
    m_imageLabel->setEnabled(object.toInt() == 1);
}
