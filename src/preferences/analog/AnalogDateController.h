#pragma once

#include <QString>
#include <QWidget>

class TPPopUpBorderedButton;
class TPRoundCheckBoxBotton;
class TPRoundColorWell;
class TPSlider;
class TPUnifiedTextField;

// The analog date's settings page: day, month and year each shown or not in a
// colour of its own, one font and one size for all three. Every control
// writes its live setting at once (the setting posts the date's redraw and
// saves). Each appearance re-reads every value and stores the three show
// settings again, as their check boxes would. The font stays choosable while
// any part of the date shows; the size always does.
class AnalogDateController : public QWidget
{
    Q_OBJECT
public:
    explicit AnalogDateController(QWidget *parent = nullptr);

    // The date's font list: the numerals' list without "Wedgie-Regular".
    static const QString availableFonts;
    static constexpr int sizeStepsPerPoint = 10;
    static constexpr double minimumSize = 8;
    static constexpr double maximumSize = 34;

    void showHideDayAction();
    void showHideMonthAction();
    void showHideYearAction();
    void changeDayColor();
    void changeMonthColor();
    void changeYearColor();
    void changeDateFont();
    void changeDateFontSize();

    TPRoundCheckBoxBotton *showDayButton() const { return m_showDayButton; }
    TPRoundCheckBoxBotton *showMonthButton() const { return m_showMonthButton; }
    TPRoundCheckBoxBotton *showYearButton() const { return m_showYearButton; }
    TPRoundColorWell *dayColorButton() const { return m_dayColorButton; }
    TPRoundColorWell *monthColorButton() const { return m_monthColorButton; }
    TPRoundColorWell *yearColorButton() const { return m_yearColorButton; }
    TPPopUpBorderedButton *fontPopupButton() const { return m_fontPopupButton; }
    TPUnifiedTextField *fontLabel() const { return m_fontLabel; }
    TPSlider *fontSizeSlider() const { return m_fontSizeSlider; }

    QSize sizeHint() const override { return {860, 330}; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void viewWillAppear();
    void showHidePart(TPRoundCheckBoxBotton *button, TPRoundColorWell *well, void (*store)(bool));
    void refreshFontControls();

    TPRoundCheckBoxBotton *m_showDayButton;
    TPRoundCheckBoxBotton *m_showMonthButton;
    TPRoundCheckBoxBotton *m_showYearButton;
    TPRoundColorWell *m_dayColorButton;
    TPRoundColorWell *m_monthColorButton;
    TPRoundColorWell *m_yearColorButton;
    TPPopUpBorderedButton *m_fontPopupButton;
    TPUnifiedTextField *m_fontLabel;
    TPSlider *m_fontSizeSlider;
};
