#pragma once

#include "core/ClockTypes.h"
#include "preferences/sketch/SketchNavigator.h"

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class LightButton;
class QLabel;
class Slider;
class UnifiedSketchTextFieldTitle;
class UnifiedTextField;

// A clock type's sketch page on the customise page: the clickable sketch
// whose parts pick the settings page below, the label naming the part under
// the pointer, the type's title, the clock-size slider and the theme buttons.
// It keeps no settings. Each appearance names the type's panel set, so the
// panel area follows, and re-reads the size; while shown it follows pinch
// resizes of the clock window with exactly one observation. What differs
// between the types comes from the clock-type table and the descriptor.
class ClockSettingsPage : public QWidget
{
    Q_OBJECT
public:
    using SketchMaker = std::function<SketchNavigator *(QWidget *parent)>;

    struct Descriptor
    {
        ClockType type = ClockType::Analog;
        QString title;
        // Makes the page's sketch; plainSketch() serves a type whose sketch
        // needs no class of its own. Required.
        SketchMaker makeSketch;
        // Opens the type's save-theme sheet; empty: the shared sheet of the type.
        std::function<void()> saveTheme;
        // The sketch's place on the page; a wide face takes a wider one.
        QSize sketchSize{260, 260};
    };

    // A maker of a plain navigator over the sketch.
    static SketchMaker plainSketch(SketchDescriptor sketch);

    explicit ClockSettingsPage(Descriptor descriptor, QWidget *parent = nullptr);

    ClockType type() const { return m_descriptor.type; }
    SketchNavigator *sketchNavigator() const { return m_sketch; }
    QLabel *infoLabel() const { return m_infoLabel; }
    Slider *clockSizeSlider() const { return m_clockSizeSlider; }
    LightButton *saveThemeButton() const { return m_saveThemeButton; }
    LightButton *loadThemeButton() const { return m_loadThemeButton; }
    bool isObservingPinch() const { return m_observer != 0; }

    // The slider's action: the type's live size, whose change redraws the
    // background and saves while loaded.
    void changeClockSize();
    // Moves the slider to the live size without sending its action.
    void updateClockSizeSliderValue();
    // Opens a new save-theme sheet over the preferences window (none without one).
    void saveThemeAction();
    // Opens the type's themes page of the preferences window.
    void loadThemeAction();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void endPinchObservation();
    void placeInfoLabel();

    Descriptor m_descriptor;
    SketchNavigator *m_sketch;
    QLabel *m_infoLabel;
    UnifiedSketchTextFieldTitle *m_title;
    UnifiedTextField *m_sizeCaption;
    Slider *m_clockSizeSlider;
    LightButton *m_saveThemeButton;
    LightButton *m_loadThemeButton;
    quint64 m_observer = 0; // the pinch observation while shown
    quint64 m_loadObserver = 0; // the type's redraw after its settings load, while shown
};
