#pragma once

#include "settings/SettingBounds.h"

#include <QString>
#include <QWidget>

class PopUpBorderedButton;
class RoundCheckBoxButton;
class RoundColorWell;
class Slider;
class UnifiedTextField;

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
    static constexpr double minimumSize = SettingBounds::minimumAnalogDateSize;
    static constexpr double maximumSize = SettingBounds::maximumAnalogDateSize;

    void showHideDayAction();
    void showHideMonthAction();
    void showHideYearAction();
    void changeDayColor();
    void changeMonthColor();
    void changeYearColor();
    void changeDateFont();
    void changeDateFontSize();

    RoundCheckBoxButton *showDayButton() const { return m_showDayButton; }
    RoundCheckBoxButton *showMonthButton() const { return m_showMonthButton; }
    RoundCheckBoxButton *showYearButton() const { return m_showYearButton; }
    RoundColorWell *dayColorButton() const { return m_dayColorButton; }
    RoundColorWell *monthColorButton() const { return m_monthColorButton; }
    RoundColorWell *yearColorButton() const { return m_yearColorButton; }
    PopUpBorderedButton *fontPopupButton() const { return m_fontPopupButton; }
    UnifiedTextField *fontLabel() const { return m_fontLabel; }
    Slider *fontSizeSlider() const { return m_fontSizeSlider; }

    QSize sizeHint() const override { return {860, 330}; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void viewWillAppear();
    void showHidePart(RoundCheckBoxButton *button, RoundColorWell *well, void (*store)(bool));
    void refreshFontControls();

    RoundCheckBoxButton *m_showDayButton;
    RoundCheckBoxButton *m_showMonthButton;
    RoundCheckBoxButton *m_showYearButton;
    RoundColorWell *m_dayColorButton;
    RoundColorWell *m_monthColorButton;
    RoundColorWell *m_yearColorButton;
    PopUpBorderedButton *m_fontPopupButton;
    UnifiedTextField *m_fontLabel;
    Slider *m_fontSizeSlider;
};
