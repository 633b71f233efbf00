#pragma once

#include <QWidget>

class BreakTimeBackgroundView;
class Carousel;
class QLabel;

// The gradient picker of the break settings' appearance section: a ring of
// 27 rounded swatches with the name of the one in front beneath it. The
// choice is not kept here: moving the ring writes the front index to
// BreakTimeOptions::currentBackground and to "BTAppearenceCurrentBackground"
// at once, and each time the picker is shown it turns, without animation, to
// the stored index. Nothing is posted; the break screen reads the option
// when it next opens.
class BreakTimeGradientsController : public QWidget
{
    Q_OBJECT

public:
    explicit BreakTimeGradientsController(QWidget *parent = nullptr);

    static constexpr int swatchSize = 100;
    static constexpr int swatchCornerRadius = 15;

    Carousel *carousel() const { return m_carousel; }
    QLabel *currentSelectionTextField() const { return m_currentSelectionTextField; }

    // A swatch as the ring shows it, parented to `parent`.
    static BreakTimeBackgroundView *makeSwatch(int index, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void currentItemChanged(int index);

    Carousel *m_carousel = nullptr;
    QLabel *m_currentSelectionTextField = nullptr;
};
