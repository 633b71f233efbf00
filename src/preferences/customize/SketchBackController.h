#pragma once

#include <QWidget>

class ArrowButton;

// The left arrow beside the clock sketches: steps back round the ring of
// clock types by posting "backArrowCustomizeAction374587".
class SketchBackController : public QWidget
{
    Q_OBJECT
public:
    explicit SketchBackController(QWidget *parent = nullptr);

    ArrowButton *backArrowButton() const { return m_backArrowButton; }
    // Posts the back notification with no object.
    void backArrowAction();

private:
    ArrowButton *m_backArrowButton;
};
