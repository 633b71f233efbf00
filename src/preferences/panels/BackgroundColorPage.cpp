/*
 * Edits one background colour that the descriptor points to: showing the page loads the stored
 * colour into the well, and a choice in the well writes it back. Whether the controls are enabled
 * is a separate path, driven only by the notification the descriptor names.
 */
#include "preferences/panels/BackgroundColorPage.h"

#include "platform/NotificationCenter.h"
#include "settings/LiveSettings.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QGridLayout>

BackgroundColorPage::BackgroundColorPage(const BackgroundPanelDescriptor &descriptor, QWidget *parent)
    : QWidget(parent),
      m_d(descriptor),
      m_colorLabel(new UnifiedTextField(QStringLiteral("Background color"), this)),
      m_colorButton(new RoundColorWell(this))
{
    m_colorLabel->setAlignType(0);
    m_colorLabel->setAlign(0);
    m_colorButton->setFixedSize(24, 24);
    connect(m_colorButton, &RoundColorWell::actionSent, this, [this] { changeBackgroundColor(); });

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 44, 0, 0);
    layout->setHorizontalSpacing(16);
    layout->addWidget(m_colorLabel, 0, 0);
    layout->addWidget(m_colorButton, 0, 1);
    // The empty column and row take the spare space, so the label and the well stay at the top
    // left.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(1, 1);

    NotificationCenter::defaultCenter().addObserver(this, m_d.enabledNotification,
                                                    [this](const Notification &n) { updateControlStates(n.object); });
}

void BackgroundColorPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_colorButton->setColor(m_d.settings().colour(m_d.color));
}

void BackgroundColorPage::changeBackgroundColor()
{
    m_d.settings().setColour(m_d.color, m_colorButton->color());
}

void BackgroundColorPage::updateControlStates(const QVariant &object)
{
    // Only a value that converts to 1, such as true, enables the controls. An invalid variant or
    // text that is no number converts to 0 and disables them.
    const bool on = object.toInt() == 1;
    m_colorButton->setEnabled(on);
    m_colorLabel->setEnabled(on);
}
