#pragma once

#include <QWidget>

class ArrowButton;

// The right arrow beside the clock sketches: steps on round the ring of
// clock types by posting "nextArrowCustomizeAction394798".
class SketchNextController : public QWidget
{
    Q_OBJECT
public:
    explicit SketchNextController(QWidget *parent = nullptr);

    ArrowButton *nextArrowButton() const { return m_nextArrowButton; }
    // Posts the next notification with no object.
    void nextArrowAction();

private:
    ArrowButton *m_nextArrowButton;
};
