/*
 * Builds one hand's settings page and keeps its controls in step with the stored values, which it
 * reaches through the function pointers in m_settings. When the program shows the page, values
 * flow from the settings into the controls; after that a click or a picked colour flows straight
 * back. The pointers are called without a null check, so a subclass has to supply all four.
 */
#include "preferences/analog/AnalogHandPage.h"

#include "ui/controls/layout/PanelRows.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/controls/text/UnifiedTextFieldTitle.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
constexpr int kCaptionWidth = 130;
constexpr int kRowHeight = 26;
} // namespace

AnalogHandPage::AnalogHandPage(const AnalogHandSettings &settings, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_title(new UnifiedTextFieldTitle(this)),
      m_show(new RoundCheckBoxButton(this)),
      m_colorLabel(PanelRows::caption(tr("Color"), this)), m_colorButton(new RoundColorWell(this)),
      m_rows(new QVBoxLayout)
{
    m_title->setText(settings.title);
    m_title->setAlign(0);
    // The caption is a themed label beside the box, so it follows the label colour.
    m_show->setAccessibleName(settings.showCaption);
    m_colorButton->setFixedSize(22, 22);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 0, 30, 10);
    layout->setSpacing(16);
    layout->addWidget(m_title);
    m_rows->setSpacing(12);
    layout->addLayout(m_rows);
    layout->addStretch(1);

    m_show->setFixedSize(kRowHeight, kRowHeight);
    addRow(PanelRows::caption(settings.showCaption, this), m_show);
    addRow(m_colorLabel, m_colorButton);

    // setChecked() does not emit clicked, so loading the box in viewWillAppear() does not land
    // here. The lambda makes a virtual call, so a subclass's showHideAction() runs.
    connect(m_show, &QAbstractButton::clicked, this, [this] { showHideAction(); });
    connect(m_colorButton, &RoundColorWellBase::actionSent, this, [this] { changeColorAction(); });
}

void AnalogHandPage::addRow(QWidget *label, QWidget *control)
{
    if (auto *text = qobject_cast<UnifiedTextField *>(label))
        text->setAlign(0);
    // One width for all captions lines the controls up: each starts 130 + 10 = 140 pixels from the
    // left of its row.
    label->setFixedWidth(kCaptionWidth);
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(label, 0, Qt::AlignVCenter);
    row->addWidget(control, 0, Qt::AlignVCenter);
    row->addStretch(1);
    m_rows->addLayout(row);
}

void AnalogHandPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a restored window, and does not
    // reload the controls.
    if (!event->spontaneous())
        viewWillAppear();
}

void AnalogHandPage::viewWillAppear()
{
    // The box has to be set first, because showHideAction() reads its state both to store it and
    // to enable the colour row.
    m_show->setChecked(m_settings.show());
    showHideAction();
    m_colorButton->setColor(m_settings.color());
}

void AnalogHandPage::showHideAction()
{
    const bool on = m_show->isChecked();
    m_settings.setShow(on);
    PanelRows::setEnabled({m_colorButton, m_colorLabel}, on);
}

void AnalogHandPage::changeColorAction()
{
    m_settings.setColor(m_colorButton->color());
}
