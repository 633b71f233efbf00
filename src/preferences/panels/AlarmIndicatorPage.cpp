/*
 * Edits two live settings of one clock type, a flag and a colour, both named by the descriptor.
 * live() looks the settings up by type on each call, so reading and writing meet the same store. A
 * user's action writes its one value; an appearance reads both. The rest of the look is derived
 * from the check box in applyShownState.
 */
#include "preferences/panels/AlarmIndicatorPage.h"

#include "settings/ClockTypeSettings.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/layout/PanelRows.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QGridLayout>
#include <QShowEvent>
#include <QVBoxLayout>

// The caption initialiser reads m_d.info, so m_d has to stay declared before the labels.
AlarmIndicatorPage::AlarmIndicatorPage(const AlarmIndicatorDescriptor &descriptor, QWidget *parent)
    : QWidget(parent),
      m_d(descriptor),
      m_showButton(new RoundCheckBoxButton(this)),
      m_color(new RoundColorWell(this)),
      m_infoLabel(PanelRows::caption(m_d.info, this)),
      m_colorLabel(PanelRows::caption(tr("Color"), this))
{
    m_infoLabel->setWordWrap(true);
    // The explanation keeps its place while hidden, so the colour row stays put.
    QSizePolicy keepPlace = m_infoLabel->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_infoLabel->setSizePolicy(keepPlace);

    QGridLayout *grid = PanelRows::captionGrid();
    PanelRows::addRow(grid, 0, m_colorLabel, m_color);
    // The empty third column takes the spare width and keeps caption and colour well together on
    // the left.
    grid->setColumnStretch(2, 1);

    QVBoxLayout *layout = PanelRows::pageColumn(this, tr("Alarm indicator"));
    layout->addLayout(PanelRows::buttonRow(m_showButton, tr("Show alarm indicator"), this));
    layout->addWidget(m_infoLabel);
    layout->addLayout(grid);
    layout->addStretch(1);

    // clicked is not emitted by setChecked, so loading the stored flag does not write it back.
    connect(m_showButton, &QAbstractButton::clicked, this, &AlarmIndicatorPage::showHideAlarmAction);
    connect(m_color, &RoundColorWell::actionSent, this, &AlarmIndicatorPage::changeAlarmColorAction);
}

LiveSettings &AlarmIndicatorPage::live() const
{
    return ClockTypeSettings::live(m_d.type);
}

void AlarmIndicatorPage::applyShownState()
{
    // Goes by the check box and not the stored flag, so callers must have the box up to date
    // first.
    const bool shown = m_showButton->isChecked();
    m_infoLabel->setHidden(!shown);
    PanelRows::setEnabled({m_color, m_colorLabel}, shown);
}

void AlarmIndicatorPage::showHideAlarmAction()
{
    applyShownState();
    live().setFlag(m_d.show, m_showButton->isChecked());
}

void AlarmIndicatorPage::changeAlarmColorAction()
{
    live().setColour(m_d.color, m_color->color());
}

void AlarmIndicatorPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window brought back from the taskbar is no new appearance.
    if (!event->spontaneous())
        updateCurrentValues();
}

void AlarmIndicatorPage::updateCurrentValues()
{
    m_showButton->setChecked(live().flag(m_d.show));
    m_color->setColor(live().colour(m_d.color));
    // Comes last because it reads the check box set above.
    applyShownState();
}
