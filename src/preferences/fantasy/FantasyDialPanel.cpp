#include "preferences/fantasy/FantasyDialPanel.h"

#include "preferences/imageeditor/ImageEditorController.h"
#include "preferences/panels/RecentImagesHost.h"
#include "settings/LiveSettings.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/CustomPopoverWithButtons.h" // the pop-up header only declares its list
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/layout/PanelRows.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QGridLayout>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The picture's column of the rows' grid, clear of the rows' controls.
constexpr int fantasyPictureColumn = 5;

} // namespace

FantasyDialPanel::FantasyDialPanel(SettingRowsPage::Descriptor rows, std::optional<PictureSlot> picture,
                                   const RecentImagesDescriptor &recentImages, QWidget *parent)
    : SettingRowsPage(std::move(rows), parent), m_picture(picture)
{
    if (!m_picture)
        return;
    m_pictureSwitch = new RoundCheckBoxButton(this);
    m_selectCaption = PanelRows::caption(tr("Picture"), this);
    m_selectImage = new BorderedButton(this);
    m_selectImage->setTitle(tr("Select image…"));
    m_selectImage->setFixedSize(m_selectImage->sizeHint());
    m_opacityCaption = PanelRows::caption(tr("Opacity"), this);
    m_opacity = new Slider(this);
    m_opacity->setOrientation(Qt::Horizontal);
    m_opacity->setRange(0, 100);
    m_opacity->setFixedWidth(180);
    m_recentImages = new RecentImagesHost(recentImages, this);
    // Cells of 80; the host takes the height of its rows.
    m_recentImages->setFixedWidth(240);

    QGridLayout *rowsGrid = grid();
    const int c = fantasyPictureColumn;
    rowsGrid->setColumnMinimumWidth(c - 1, 30);
    rowsGrid->addLayout(PanelRows::buttonRow(m_pictureSwitch, tr("Show a picture in the dial"), this), 0, c, 1, 2);
    rowsGrid->addWidget(m_selectCaption, 1, c);
    rowsGrid->addWidget(m_selectImage, 1, c + 1, Qt::AlignLeft);
    rowsGrid->addWidget(m_opacityCaption, 2, c);
    rowsGrid->addWidget(m_opacity, 2, c + 1, Qt::AlignLeft);
    // The strip runs from the fourth row into one of its own below the
    // rows, which alone stretches: rows beside it keep their height, so the
    // colour wells and captions there stay as in any other panel.
    const int stripRow = 3;
    const int belowRows = std::max(rowsGrid->rowCount(), stripRow + 1);
    rowsGrid->addWidget(m_recentImages, stripRow, c, belowRows - stripRow + 1, 2, Qt::AlignLeft | Qt::AlignTop);
    rowsGrid->setRowStretch(belowRows, 1);
    rowsGrid->setColumnStretch(2, 0);
    rowsGrid->setColumnStretch(c + 2, 1);
    PanelRows::tabRowByRow(rowsGrid);
    // The strip keeps its place while hidden, so nothing else moves.
    QSizePolicy keepPlace = m_recentImages->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_recentImages->setSizePolicy(keepPlace);

    connect(m_pictureSwitch, &QAbstractButton::clicked, this, &FantasyDialPanel::changePictureState);
    connect(m_selectImage, &QAbstractButton::clicked, this, &FantasyDialPanel::selectImageAction);
    connect(m_opacity, &QSlider::valueChanged, this, &FantasyDialPanel::changeOpacity);
}

QList<QWidget *> FantasyDialPanel::pictureControls() const
{
    if (!m_picture)
        return {};
    return {m_selectCaption, m_selectImage, m_opacityCaption, m_opacity};
}

void FantasyDialPanel::updateCurrentValues()
{
    SettingRowsPage::updateCurrentValues();
    // No font stored yet: the face draws in its own, the list's first.
    for (const Row &row : descriptor().rows)
        if (row.control == Control::Font && live().text(row.setting).isEmpty() && !row.entries.isEmpty())
            fontButton(row.setting)->setTitle(row.entries.first());
    if (!m_picture)
        return;
    PanelRows::setChecked(m_pictureSwitch, live().flag(m_picture->state));
    const QSignalBlocker quiet(m_opacity);
    m_opacity->setValue(int(std::lround(live().shortNumber(m_picture->opacity) * 100)));
    applyPictureState();
}

void FantasyDialPanel::applyPictureState()
{
    const bool on = m_pictureSwitch->isChecked();
    PanelRows::setEnabled(pictureControls(), on);
    m_recentImages->setVisible(on);
}

void FantasyDialPanel::changePictureState()
{
    applyPictureState();
    live().setFlag(m_picture->state, m_pictureSwitch->isChecked());
}

void FantasyDialPanel::selectImageAction()
{
    ImageEditorController::present(m_picture->cropType);
}

void FantasyDialPanel::changeOpacity()
{
    live().setShortNumber(m_picture->opacity, float(m_opacity->value()) / 100.0f);
}
