#pragma once

#include "preferences/panels/BackgroundPanelDescriptor.h"

#include <QVariant>
#include <QWidget>

class RoundColorWell;
class UnifiedTextField;

// The solid-colour page of the fill-type tab view: one colour well for the
// background colour, read from the live setting on every appearance. Its
// controls follow the background switch's notification for its whole life.
class BackgroundColorPage : public QWidget
{
    Q_OBJECT
public:
    explicit BackgroundColorPage(const BackgroundPanelDescriptor &descriptor, QWidget *parent = nullptr);

    RoundColorWell *colorButton() const { return m_colorButton; }
    UnifiedTextField *colorLabel() const { return m_colorLabel; }

    void changeBackgroundColor();
    // Object: Int 1 enables the controls, anything else disables them.
    void updateControlStates(const QVariant &object);

protected:
    void showEvent(QShowEvent *event) override;

private:
    BackgroundPanelDescriptor m_d;
    UnifiedTextField *m_colorLabel;
    RoundColorWell *m_colorButton;
};
