/*
 * Declares a hand page extended by a motion pop-up: viewWillAppear loads the stored motion,
 * changeAnimationType stores a new one, and showHideAction keeps the added row enabled or greyed
 * along with the show button.
 */
#pragma once

#include "preferences/analog/AnalogHandPage.h"

class PopUpBorderedButton;

// The seconds hand's page: show, colour and motion (ticking or continuous).
class AnalogSecondsHandsController : public AnalogHandPage
{
    Q_OBJECT
public:
    explicit AnalogSecondsHandsController(QWidget *parent = nullptr);

    PopUpBorderedButton *secondsAnimationPopupButton() const { return m_secondsAnimationPopupButton; }
    UnifiedTextField *animationLabel() const { return m_animationLabel; }

    void viewWillAppear() override;
    void showHideAction() override;
    void changeAnimationType();

private:
    UnifiedTextField *m_animationLabel;
    PopUpBorderedButton *m_secondsAnimationPopupButton;
};
