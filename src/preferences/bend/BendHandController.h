#pragma once

#include "preferences/panels/SettingRowsPage.h"
#include "settings/SettingBounds.h"

// The settings page of one of the bend face's two curves, the
// hours-and-minutes one or the seconds one: shown or not, colour and width
// (percent of the face's own measure). The hand view reads these on every
// frame, so a change posts nothing and shows within a frame. Hiding the
// hours and minutes greys their colour and width; the seconds' stay
// enabled.
class BendHandController : public SettingRowsPage
{
    Q_OBJECT
public:
    enum class Hand { HoursAndMinutes, Seconds };

    static constexpr int minimumWidth = int(SettingBounds::minimumBendHandWidth);
    static constexpr int maximumWidth = int(SettingBounds::maximumBendHandWidth);

    explicit BendHandController(Hand hand = Hand::HoursAndMinutes, QWidget *parent = nullptr);

    Hand hand() const { return m_hand; }

private:
    Hand m_hand;
};
