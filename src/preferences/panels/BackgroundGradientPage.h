#pragma once

#include "preferences/panels/BackgroundPanelDescriptor.h"

#include <QVariant>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class LightButton;
class RadioButton;
class RoundColorWell;
class UnifiedTextField;

// The two-colour gradient page of the fill-type tab view: linear or circular
// style and the two colours, which a button swaps. Each appearance selects
// the radio button of the stored style and stores that style again. Its
// controls follow the background switch's notification for its whole life.
class BackgroundGradientPage : public QWidget
{
    Q_OBJECT
public:
    explicit BackgroundGradientPage(const BackgroundPanelDescriptor &descriptor, QWidget *parent = nullptr);

    RadioButton *linearButton() const { return m_linearButton; }
    RadioButton *circularButton() const { return m_circularButton; }
    RoundColorWell *color1() const { return m_color1; }
    RoundColorWell *color2() const { return m_color2; }
    LightButton *swapButton() const { return m_swapButton; }
    // The labels, greyed with the controls.
    QList<UnifiedTextField *> labels() const;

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
    UnifiedTextField *m_styleLabel;
    RadioButton *m_linearButton;
    UnifiedTextField *m_linearLabel;
    RadioButton *m_circularButton;
    UnifiedTextField *m_circularLabel;
    UnifiedTextField *m_color1Label;
    RoundColorWell *m_color1;
    UnifiedTextField *m_color2Label;
    RoundColorWell *m_color2;
    LightButton *m_swapButton;
};
