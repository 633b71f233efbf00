#include "preferences/analog/AnalogBackgroundTypeImageController.h"

#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/analog/AnalogRecentImagesController.h"
#include "preferences/imageeditor/ImageEditorController.h"
#include "ui/controls/layout/PanelRows.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QGridLayout>

AnalogBackgroundTypeImageController::AnalogBackgroundTypeImageController(QWidget *parent)
    : QWidget(parent),
      m_imageLabel(PanelRows::caption(QStringLiteral("Background image"), this)),
      m_selectImageButton(new BorderedButton(this)),
      m_recentImagesLabel(PanelRows::caption(QStringLiteral("Recent images"), this)),
      m_recentImages(new AnalogRecentImagesController(this))
{
    setObjectName(QStringLiteral("AnalogBackgroundTypeImageController"));
    m_selectImageButton->setTitle(QStringLiteral("Select image…"));
    m_selectImageButton->setFixedSize(m_selectImageButton->sizeHint());
    connect(m_selectImageButton, &QAbstractButton::clicked, this, [this] { selectAnewImageAction(); });

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 44, 0, 0);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(14);
    layout->addWidget(m_imageLabel, 0, 0);
    layout->addWidget(m_selectImageButton, 0, 1, Qt::AlignLeft);
    layout->addWidget(m_recentImagesLabel, 1, 0, 1, 2);
    layout->addWidget(m_recentImages, 2, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);

    NotificationCenter::defaultCenter().addObserver(this, notificationAnalogBackgroundHasBeenEnabledOrDisabled222541,
                                                    [this](const Notification &n) { updateControlStates(n.object); });
}

void AnalogBackgroundTypeImageController::selectAnewImageAction()
{
    ImageEditorController::present(ImageEditorCropType::analog);
}

void AnalogBackgroundTypeImageController::updateControlStates(const QVariant &object)
{
    PanelRows::setEnabled({m_selectImageButton, m_imageLabel, m_recentImagesLabel}, object.toInt() == 1);
}
