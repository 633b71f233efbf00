#pragma once

#include "preferences/panels/BackgroundPanelDescriptor.h"

#include <QVariant>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class TPLightButton;
class TPRadioButton;
class TPRoundColorWell;
class TPUnifiedTextField;

// The two-colour gradient page of the fill-type tab view: linear or circular
// style and the two colours, which a button swaps. Each appearance selects
// the radio button of the stored style and stores that style again. Its
// controls follow the background switch's notification for its whole life.
class BackgroundGradientPage : public QWidget
{
    Q_OBJECT
public:
    explicit BackgroundGradientPage(const BackgroundPanelDescriptor &descriptor, QWidget *parent = nullptr);

    TPRadioButton *linearButton() const { return m_linearButton; }
    TPRadioButton *circularButton() const { return m_circularButton; }
    TPRoundColorWell *color1() const { return m_color1; }
    TPRoundColorWell *color2() const { return m_color2; }
    TPLightButton *swapButton() const { return m_swapButton; }
    // The labels, greyed with the controls.
    QList<TPUnifiedTextField *> labels() const;

    // The style is 1 for a button with a non-zero tag, else 0.
    void changeStyle(QAbstractButton *sender);
    void changeFirstGradientColor();
    void changeSecondGradientColor();
    void swapColors();
    // Object: Int 1 enables the controls, anything else disables them.
    void updateControlStates(const QVariant &object);

protected:
    void showEvent(QShowEvent *event) override;

private:
    BackgroundPanelDescriptor m_d;
    QButtonGroup *m_styles; // ids are the buttons' tags: linear 0, circular 1
    TPUnifiedTextField *m_styleLabel;
    TPRadioButton *m_linearButton;
    TPUnifiedTextField *m_linearLabel;
    TPRadioButton *m_circularButton;
    TPUnifiedTextField *m_circularLabel;
    TPUnifiedTextField *m_color1Label;
    TPRoundColorWell *m_color1;
    TPUnifiedTextField *m_color2Label;
    TPRoundColorWell *m_color2;
    TPLightButton *m_swapButton;
};
