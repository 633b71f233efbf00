/*
 * Lays out the picture button above the recent images and ties the button and captions to the
 * type's background switch. What differs between types arrives in the descriptor, which the
 * constructor reads and the page keeps. A click presents the image editor with the descriptor's
 * crop type, while the switch's notification leads to updateControlStates().
 */
#include "preferences/clocksettings/BackgroundPicturePage.h"

#include "platform/NotificationCenter.h"
#include "preferences/imageeditor/ImageEditorController.h"
#include "preferences/panels/RecentImagesHost.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/controls/layout/PanelRows.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QGridLayout>

namespace {

// Three cells of 96: both rows of a full list fit beneath the button on
// every type's page.
constexpr int recentImagesWidth = 3 * 96;

} // namespace

// The descriptor is captured by value because the maker runs later, in the page's constructor,
// when the caller's object may be gone.
std::function<RecentImagesHost *(QWidget *page)>
BackgroundPicturePage::hostFor(const RecentImagesDescriptor &recentImages)
{
    return [recentImages](QWidget *page) { return new RecentImagesHost(recentImages, page); };
}

// m_d is declared first, so it is ready when the later members read it. The recentImages maker
// must be set: calling an empty std::function throws.
BackgroundPicturePage::BackgroundPicturePage(const BackgroundPictureDescriptor &descriptor, QWidget *parent)
    : QWidget(parent),
      m_d(descriptor),
      m_imageLabel(m_d.imageCaption ? PanelRows::caption(QStringLiteral("Background image"), this) : nullptr),
      m_selectImageButton(new BorderedButton(this)),
      m_recentImagesLabel(PanelRows::caption(QStringLiteral("Recent images"), this)),
      m_recentImages(m_d.recentImages(this))
{
    m_selectImageButton->setTitle(QStringLiteral("Select image…"));
    m_selectImageButton->setFixedSize(m_selectImageButton->sizeHint());
    connect(m_selectImageButton, &QAbstractButton::clicked, this, [this] { selectAnewImageAction(); });

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 44, 0, 0);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(14);
    if (m_imageLabel) {
        layout->addWidget(m_imageLabel, 0, 0);
        layout->addWidget(m_selectImageButton, 0, 1, Qt::AlignLeft);
    } else {
        // Without a caption the button starts in the caption's column and spans both, so no gap is
        // left before it.
        layout->addWidget(m_selectImageButton, 0, 0, 1, 2, Qt::AlignLeft);
    }
    layout->addWidget(m_recentImagesLabel, 1, 0, 1, 2);
    m_recentImages->setFixedWidth(recentImagesWidth);
    layout->addWidget(m_recentImages, 2, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    // The empty third column and the grid's row take up the spare room, which keeps the controls
    // together at the upper left.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);

    NotificationCenter::defaultCenter().addObserver(this, m_d.enabledNotification,
                                                    [this](const Notification &n) { updateControlStates(n.object); });
}

void BackgroundPicturePage::selectAnewImageAction()
{
    ImageEditorController::present(m_d.cropType);
}

void BackgroundPicturePage::updateControlStates(const QVariant &object)
{
    QList<QWidget *> controls{m_selectImageButton, m_recentImagesLabel};
    if (m_imageLabel)
        controls.append(m_imageLabel);
    // An empty object or one that cannot be converted gives 0 and so disables the controls.
    PanelRows::setEnabled(controls, object.toInt() == 1);
}
