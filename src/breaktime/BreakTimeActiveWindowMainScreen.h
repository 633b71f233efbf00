#pragma once

#include <QTimer>
#include <QWidget>

#include <cstdint>

class BreakTimeBackgroundView;
class BreakTimeFunFact;
class BreakTimeQuoteView;
class BreakTimeRunningWindowControlView;
class QLabel;
class LightButtonStandard;
class RemainingTimeLineIndicator;
class YogaPoseFigure;

// What a break shows: the chosen gradient, one kind of content (a quote, an
// exercise beside a yoga pose, a fun fact from the web, a joke), and a panel
// with the time left, the remaining-time line and the skip button. The break
// ends once, by whichever comes first: the countdown, the line, a skip or a
// close from outside. Ending stops every timer and request, posts
// "breakIsOverNotification", closes the window and re-arms the break cycle.
class BreakTimeActiveWindowMainScreen : public QWidget
{
    Q_OBJECT
public:
    // How the break ended; `none` while it runs.
    enum class End { none, countdown, line, skip, outside };

    explicit BreakTimeActiveWindowMainScreen(bool enforced, QWidget *parent = nullptr);
    ~BreakTimeActiveWindowMainScreen() override;

    // Fills the screen in and starts the countdown, the line and, for a fun
    // fact, its request.
    void viewWillAppear();
    // Fills the screen in as a break shows it, the whole break left, without
    // starting anything: a sample that stays as it is until closed.
    void fillIn();
    // The countdown's tick, every 0.3 s.
    void updateRemaingTime();
    // The skip button; refused while the break is enforced.
    void CloseBreak();
    // The line's completion.
    void endBreak(bool finished);
    // A close from outside: skips when the break may be skipped.
    bool endFromOutside();

    bool isEnded() const { return m_end != End::none; }
    End end() const { return m_end; }
    bool isEnforced() const { return m_enforced; }
    // The break's length in seconds, as the settings page shows it.
    static qint64 breakSeconds();

    BreakTimeRunningWindowControlView *controlContentView() const { return m_controlContentView; }
    BreakTimeBackgroundView *bgView() const { return m_bgView; }
    BreakTimeQuoteView *breakTimeInfoTextView() const { return m_breakTimeInfoTextView; }
    YogaPoseFigure *healtAdviceImage() const { return m_healtAdviceImage; }
    RemainingTimeLineIndicator *timer() const { return m_timer; }
    LightButtonStandard *closeButton() const { return m_closeButton; }
    QLabel *remaingTimeLabel() const { return m_remaingTimeLabel; }
    BreakTimeFunFact *funFact() const { return m_funFact; }
    bool isCountingDown() const { return m_refreshTimer.isActive(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillContent();
    void takeSkipFocusGround();
    // The figure's colour, and its rim, from the gradient under it.
    void takePoseInk();
    void requestFunFact();
    void finishBreak(End how);
    void setRemaining(qint64 seconds);

    bool m_enforced;
    End m_end = End::none;
    BreakTimeBackgroundView *m_bgView;
    BreakTimeQuoteView *m_breakTimeInfoTextView;
    YogaPoseFigure *m_healtAdviceImage;
    BreakTimeRunningWindowControlView *m_controlContentView;
    QLabel *m_remaingTimeLabel;
    RemainingTimeLineIndicator *m_timer;
    LightButtonStandard *m_closeButton;
    BreakTimeFunFact *m_funFact;
    QTimer m_refreshTimer;
    std::int64_t m_beginTime = 0;
    int m_lastValue = 0;
};
