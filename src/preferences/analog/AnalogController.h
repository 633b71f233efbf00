#pragma once

#include <QWidget>

class AnalogSketchKitController;
class LightButton;
class Slider;
class UnifiedSketchTextFieldTitle;
class UnifiedTextField;

// The analog clock's sketch page on the customise page: the clickable sketch
// whose parts pick the settings page below, the clock-size slider and the
// theme buttons. It keeps no settings. Each appearance names the analog
// panel set, so the panel area follows, and re-reads the size; while shown
// it follows pinch resizes of the clock window with exactly one observation.
class AnalogController : public QWidget
{
    Q_OBJECT
public:
    explicit AnalogController(QWidget *parent = nullptr);

    AnalogSketchKitController *sketch() const { return m_sketch; }
    Slider *clockSizeSlider() const { return m_clockSizeSlider; }
    LightButton *saveThemeButton() const { return m_saveThemeButton; }
    LightButton *loadThemeButton() const { return m_loadThemeButton; }
    bool isObservingPinch() const { return m_observer != 0; }

    // The slider's action: the live size, a background redraw, a save while loaded.
    void changeClockSize();
    // Moves the slider to the live size without sending its action.
    void updateClockSizeSliderValue();
    // Opens a new save-theme sheet over the preferences window.
    void saveThemeAction();
    // Opens the analog themes page of the preferences window.
    void loadThemeAction();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void endPinchObservation();

    AnalogSketchKitController *m_sketch;
    UnifiedSketchTextFieldTitle *m_title;
    UnifiedTextField *m_sizeCaption;
    Slider *m_clockSizeSlider;
    LightButton *m_saveThemeButton;
    LightButton *m_loadThemeButton;
    quint64 m_observer = 0; // the pinch observation while shown
};
