/*
 * Adds a motion row to the shared hand page for the seconds hand. The base class handles
 * visibility and colour; the overrides here call it first and then treat the motion pop-up, whose
 * choice changeAnimationType stores as 0 or 1.
 */
#include "preferences/analog/AnalogSecondsHandsController.h"

#include "settings/AnalogClockPreferences.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/text/UnifiedTextField.h"

using P = AnalogClockPreferences;

namespace {
// Entry i is the stored motion code i.
const QString kMotionTitles = QStringLiteral("Ticking|Continuous");
} // namespace

// The label and pop-up are created after the base page, and addRow then places them as one more
// row on it.
AnalogSecondsHandsController::AnalogSecondsHandsController(QWidget *parent)
    : AnalogHandPage({tr("Seconds hand"), tr("Show"), &P::handsSecondsShow,
                      &P::setHandsSecondsShow, &P::handsSecondsColor, &P::setHandsSecondsColor},
                     parent),
      m_animationLabel(new UnifiedTextField(tr("Motion"), this)),
      m_secondsAnimationPopupButton(new PopUpBorderedButton(this))
{
    setObjectName(QStringLiteral("seconds"));
    m_secondsAnimationPopupButton->setFixedSize(160, 24);
    m_secondsAnimationPopupButton->setPopoverWidth(160);
    m_secondsAnimationPopupButton->setButtonTitles(kMotionTitles);
    addRow(m_animationLabel, m_secondsAnimationPopupButton);
    connect(m_secondsAnimationPopupButton, &QAbstractButton::clicked, this, [this] { changeAnimationType(); });
}

void AnalogSecondsHandsController::viewWillAppear()
{
    AnalogHandPage::viewWillAppear();
    m_secondsAnimationPopupButton->setButtonTitles(kMotionTitles);
    // A stored code other than 1 reads as ticking, as a choice other than 1 stores.
    const QStringList titles = kMotionTitles.split(QLatin1Char('|'));
    // A stored 7, for example, selects entry 0, "Ticking", so the index stays inside the two
    // titles.
    m_secondsAnimationPopupButton->setTitle(titles.at(P::handsSecondAnimation() == 1 ? 1 : 0));
}

void AnalogSecondsHandsController::showHideAction()
{
    AnalogHandPage::showHideAction();
    // Read after the base call, then applied to the two widgets that this class added.
    const bool on = showButton()->isChecked();
    m_animationLabel->setEnabled(on);
    m_secondsAnimationPopupButton->setEnabled(on);
}

void AnalogSecondsHandsController::changeAnimationType()
{
    // Position 1 stores 1; position 0, or no selection reported as a negative index, stores 0.
    P::setHandsSecondAnimation(m_secondsAnimationPopupButton->indexOfSelectedItem() == 1 ? 1 : 0);
}
