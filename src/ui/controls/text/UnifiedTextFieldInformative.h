#pragma once

#include "ui/controls/text/UnifiedTextField.h"

// Informative multi-line text in a colour of its own; it observes nothing,
// but answers the colour and alignment handlers of the customise pages.
class UnifiedTextFieldInformative : public UnifiedTextField
{
    Q_OBJECT
public:
    explicit UnifiedTextFieldInformative(QWidget *parent = nullptr);

    QColor txtColor() const override { return shownOnGround(m_txtColor); }
    void setTxtColor(const QColor &c);

    // Takes the colour of a colour well (or a colour); anything else is ignored.
    void updateColor(const QVariant &object);
    // An integer n: 1 and 3 right, 2 centre, 4 justified, others left; anything else is ignored.
    void updateAlignmentCode(const QVariant &object);

private:
    QColor m_txtColor = Qt::lightGray;
};
