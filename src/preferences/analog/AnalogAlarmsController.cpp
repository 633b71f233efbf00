#include "preferences/analog/AnalogAlarmsController.h"

#include "settings/AnalogClockPreferences.h"
#include "ui/buttons/TPRoundCheckBoxBotton.h"
#include "ui/controls/colour/TPRoundColorWell.h"
#include "ui/controls/text/TPUnifiedTextField.h"
#include "ui/controls/text/TPUnifiedTextFieldTitle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

using P = AnalogClockPreferences;

namespace {

// A check box with its caption beside it in the labels' colour.
QHBoxLayout *checkRow(TPRoundCheckBoxBotton *box, const QString &text, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(box);
    auto *label = new TPUnifiedTextField(text, parent);
    label->setAlign(0);
    row->addWidget(label);
    row->addStretch(1);
    return row;
}

} // namespace

AnalogAlarmsController::AnalogAlarmsController(QWidget *parent)
    : QWidget(parent),
      m_showButton(new TPRoundCheckBoxBotton(this)),
      m_color(new TPRoundColorWell(this)),
      m_infoLabel(new TPUnifiedTextField(
          tr("A small mark on the dial points to the time of the next alarm of the day."), this)),
      m_colorLabel(new TPUnifiedTextField(tr("Color"), this))
{
    setObjectName(QStringLiteral("analogAlarms"));
    m_infoLabel->setAlign(0);
    m_infoLabel->setWordWrap(true);
    m_colorLabel->setAlign(0);
    // The explanation keeps its place while hidden, so the colour row stays put.
    QSizePolicy keepPlace = m_infoLabel->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_infoLabel->setSizePolicy(keepPlace);

    auto *title = new TPUnifiedTextFieldTitle(this);
    title->setAlign(0);
    title->setText(tr("Alarm indicator"));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setColumnMinimumWidth(0, 130);
    grid->addWidget(m_colorLabel, 0, 0);
    grid->addWidget(m_color, 0, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 24, 40, 24);
    layout->setSpacing(16);
    layout->addWidget(title);
    layout->addLayout(checkRow(m_showButton, tr("Show alarm indicator"), this));
    layout->addWidget(m_infoLabel);
    layout->addLayout(grid);
    layout->addStretch(1);

    connect(m_showButton, &QAbstractButton::clicked, this, &AnalogAlarmsController::showHideAlarmAction);
    connect(m_color, &TPRoundColorWell::actionSent, this, &AnalogAlarmsController::changeAlarmColorAction);
}

void AnalogAlarmsController::applyShownState()
{
    const bool shown = m_showButton->isChecked();
    m_infoLabel->setHidden(!shown);
    m_color->setEnabled(shown);
    m_colorLabel->setEnabled(shown);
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
