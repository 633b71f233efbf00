#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class TPPopUpBorderedButton;
class TPRoundCheckBoxBotton;
class TPRoundColorWell;
class TPSlider;
class TPUnifiedTextField;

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

    TPRoundCheckBoxBotton *showButton() const { return m_showButton; }
    TPRoundColorWell *colorButton() const { return m_colorButton; }
    TPPopUpBorderedButton *typeButton() const { return m_typeButton; }
    TPPopUpBorderedButton *fontButton() const { return m_fontButton; }
    TPSlider *sizeSlider() const { return m_sizeSlider; }
    // Everything that greys with the numerals: four captions, the well, the
    // slider and the two pop-ups.
    QList<QWidget *> dependentControls() const;

    QSize sizeHint() const override { return {860, 330}; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void viewWillAppear();

    TPRoundCheckBoxBotton *m_showButton;
    TPRoundColorWell *m_colorButton;
    TPPopUpBorderedButton *m_typeButton;
    TPPopUpBorderedButton *m_fontButton;
    TPSlider *m_sizeSlider;
    TPUnifiedTextField *m_colorLabel;
    TPUnifiedTextField *m_typeLabel;
    TPUnifiedTextField *m_fontLabel;
    TPUnifiedTextField *m_sizeLabel;
};
