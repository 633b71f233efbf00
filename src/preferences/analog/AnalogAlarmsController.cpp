#include "preferences/analog/AnalogAlarmsController.h"

#include "ui/controls/layout/PanelRows.h"
#include "settings/AnalogClockPreferences.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QGridLayout>
#include <QShowEvent>
#include <QVBoxLayout>

using P = AnalogClockPreferences;

AnalogAlarmsController::AnalogAlarmsController(QWidget *parent)
    : QWidget(parent),
      m_showButton(new RoundCheckBoxButton(this)),
      m_color(new RoundColorWell(this)),
      m_infoLabel(PanelRows::caption(
          tr("A small mark on the dial points to the time of the next alarm of the day."), this)),
      m_colorLabel(PanelRows::caption(tr("Color"), this))
{
    setObjectName(QStringLiteral("analogAlarms"));
    m_infoLabel->setWordWrap(true);
    // The explanation keeps its place while hidden, so the colour row stays put.
    QSizePolicy keepPlace = m_infoLabel->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_infoLabel->setSizePolicy(keepPlace);

    QGridLayout *grid = PanelRows::captionGrid();
    PanelRows::addRow(grid, 0, m_colorLabel, m_color);
    grid->setColumnStretch(2, 1);

    QVBoxLayout *layout = PanelRows::pageColumn(this, tr("Alarm indicator"));
    layout->addLayout(PanelRows::buttonRow(m_showButton, tr("Show alarm indicator"), this));
    layout->addWidget(m_infoLabel);
    layout->addLayout(grid);
    layout->addStretch(1);

    connect(m_showButton, &QAbstractButton::clicked, this, &AnalogAlarmsController::showHideAlarmAction);
    connect(m_color, &RoundColorWell::actionSent, this, &AnalogAlarmsController::changeAlarmColorAction);
}

void AnalogAlarmsController::applyShownState()
{
    const bool shown = m_showButton->isChecked();
    m_infoLabel->setHidden(!shown);
    PanelRows::setEnabled({m_color, m_colorLabel}, shown);
}

void AnalogAlarmsController::showHideAlarmAction()
{
    applyShownState();
    P::setAlarmsShow(m_showButton->isChecked());
}

void AnalogAlarmsController::changeAlarmColorAction()
{
    P::setAlarmsColor(m_color->color());
}

void AnalogAlarmsController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window brought back from the taskbar is no new appearance.
    if (event->spontaneous())
        return;
    m_showButton->setChecked(P::alarmsShow());
    m_color->setColor(P::alarmsColor());
    applyShownState();
}
