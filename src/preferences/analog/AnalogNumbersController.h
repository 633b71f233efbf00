#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class PopUpBorderedButton;
class RoundCheckBoxButton;
class RoundColorWell;
class Slider;
class UnifiedTextField;

// The analog numerals' settings page: shown or not, colour, Arabic or Roman
// figures, font and size. Every control writes its live setting at once (the
// setting posts the numerals' redraw and saves); showing the page only reads.
// The size control covers the setting's own range, which keeps the size off
// the 50 at which the face's numerals would grow without bound.
class AnalogNumbersController : public QWidget
{
    Q_OBJECT
public:
    explicit AnalogNumbersController(QWidget *parent = nullptr);

    // The numerals' font list, as the face names its fonts.
    static const QString availableFonts;
    // Slider steps per point of size.
    static constexpr int sizeStepsPerPoint = 10;

    void showHideAction();
    void changeColorAction();
    void changeNumbersTypeAction();
    void changeNumbersFont();
    void changeFontSize();

    RoundCheckBoxButton *showButton() const { return m_showButton; }
    RoundColorWell *colorButton() const { return m_colorButton; }
    PopUpBorderedButton *typeButton() const { return m_typeButton; }
    PopUpBorderedButton *fontButton() const { return m_fontButton; }
    Slider *sizeSlider() const { return m_sizeSlider; }
    // Everything that greys with the numerals: four captions, the well, the
    // slider and the two pop-ups.
    QList<QWidget *> dependentControls() const;

    QSize sizeHint() const override { return {860, 330}; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void viewWillAppear();

    RoundCheckBoxButton *m_showButton;
    RoundColorWell *m_colorButton;
    PopUpBorderedButton *m_typeButton;
    PopUpBorderedButton *m_fontButton;
    Slider *m_sizeSlider;
    UnifiedTextField *m_colorLabel;
    UnifiedTextField *m_typeLabel;
    UnifiedTextField *m_fontLabel;
    UnifiedTextField *m_sizeLabel;
};
