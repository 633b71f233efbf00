#pragma once

#include "preferences/analog/AnalogHandPage.h"

class TPPopUpBorderedButton;

// The seconds hand's page: show, colour and motion (ticking or continuous).
class AnalogSecondsHandsController : public AnalogHandPage
{
    Q_OBJECT
public:
    explicit AnalogSecondsHandsController(QWidget *parent = nullptr);

    TPPopUpBorderedButton *secondsAnimationPopupButton() const { return m_secondsAnimationPopupButton; }
    TPUnifiedTextField *animationLabel() const { return m_animationLabel; }

    void viewWillAppear() override;
    void showHideAction() override;
    void changeAnimationType();

private:
    TPUnifiedTextField *m_animationLabel;
    TPPopUpBorderedButton *m_secondsAnimationPopupButton;
};
