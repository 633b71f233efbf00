#pragma once

#include "preferences/panels/BackgroundPanelDescriptor.h"
#include "settings/SettingBounds.h"

#include <QWidget>

class RoundColorWell;
class Slider;
class UnifiedTextField;
class UnifiedTextFieldTitle;

// The border page of a clock type's settings: outline colour, corner radius
// (percent of half the face's side, 100 a circle) and width. The width
// slider counts tenths of a point, so the thin outlines can be set. Each
// appearance copies the live values into the controls. A descriptor without
// a radius setting hides the radius row and never reads or writes one.
class BorderPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int widthSliderSteps = 10; // slider steps per point
    static constexpr int maximumWidth = int(SettingBounds::maximumBorderWidth); // points

    explicit BorderPanel(const BackgroundPanelDescriptor &descriptor, QWidget *parent = nullptr);

    RoundColorWell *colorButton() const { return m_colorButton; }
    Slider *radiusSlider() const { return m_radiusSlider; }
    Slider *widthSlider() const { return m_widthSlider; }

    void changeBorderColor();
    void changeRadiusValue();
    void changeWidthValue();

    bool hasRadius() const { return m_d.borderRadius >= 0; }

    // Copies the live values into the controls, as each appearance does.
    void updateCurrentValues();

protected:
    void showEvent(QShowEvent *event) override;

private:
    BackgroundPanelDescriptor m_d;
    UnifiedTextFieldTitle *m_title;
    UnifiedTextField *m_colorLabel;
    RoundColorWell *m_colorButton;
    UnifiedTextField *m_radiusLabel;
    Slider *m_radiusSlider;
    UnifiedTextField *m_widthLabel;
    Slider *m_widthSlider;
};
