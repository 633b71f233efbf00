#pragma once

#include <QList>
#include <QWidget>

#include <optional>

class QButtonGroup;
class QGridLayout;
class RadioButton;
class RoundCheckBoxButton;
class RoundColorWell;
class UnifiedTextField;

// The analog tick ring's settings page: ring shown, tick colour, style (lines
// or dots), count (12, 60, 360), progress animation (seconds, minutes, hours,
// none) and the animation's colour. It keeps no model: every control writes
// its live setting at once, whose change posts the face's redraw and saves.
// Each appearance re-reads every value; with the ring off the stored values
// stay visible, greyed.
class AnalogTicksController : public QWidget
{
    Q_OBJECT
public:
    explicit AnalogTicksController(QWidget *parent = nullptr);

    // Radio tags to stored codes. The tags of each group are its codes; these
    // say what a stray tag means.
    static int styleCodeForTag(int tag);                   // 1 dots, anything else lines
    static int countCodeForTag(int tag);                   // 2 or 1 as is, anything else 12 ticks
    static std::optional<int> animateCodeForTag(int tag);  // 0-3 as is, anything else nothing
    // Stored codes to the tag of the radio shown on. A stray stored code shows
    // what the face draws for it: lines, sixty ticks, no animation.
    static int styleTagForCode(int code);
    static int countTagForCode(int code);
    static int animateTagForCode(int code);

    // The controls' actions; radios report their tag.
    void showHideAction();
    void changeColorAction();
    void changeStyleAction(int tag);
    void changeCountTicks(int tag);
    void changeAnimateState(int tag);
    void changeTicksAnimationColor();

    RoundCheckBoxButton *showButton() const { return m_showButton; }
    RoundColorWell *colorbutton() const { return m_colorbutton; }
    RoundColorWell *animationColorButton() const { return m_animationColorButton; }
    QButtonGroup *styleGroup() const { return m_styleGroup; }
    QButtonGroup *countGroup() const { return m_countGroup; }
    QButtonGroup *animateGroup() const { return m_animateGroup; }
    // The two wells, the nine radios and the fourteen captions that grey with
    // the ring.
    QList<QWidget *> dependentControls() const { return m_dependent; }

    QSize sizeHint() const override { return {860, 330}; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void viewWillAppear();
    QButtonGroup *addRadioRow(int row, UnifiedTextField *caption, const QStringList &choices);

    RoundCheckBoxButton *m_showButton;
    RoundColorWell *m_colorbutton;
    RoundColorWell *m_animationColorButton;
    QButtonGroup *m_styleGroup = nullptr;
    QButtonGroup *m_countGroup = nullptr;
    QButtonGroup *m_animateGroup = nullptr;
    QList<QWidget *> m_dependent;
    QGridLayout *m_grid;
};
