#pragma once

#include <QWidget>

class QLabel;
class FilledView;
class LightButtonStandard;

// The first welcome page: the title and subtitle slide in, then the picture,
// the text and the buttons join them; Start slides everything out and hands
// the window to the second page, Skip closes the window.
class WelcomeViewController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int entryMs = 2000;
    static constexpr int pauseMs = 2000;
    static constexpr int exitMs = 1200;

    explicit WelcomeViewController(QWidget *parent = nullptr);

    FilledView *titleWelcomeView() const { return m_titleWelcomeView; }
    QLabel *subtitileLabel() const { return m_subtitileLabel; }
    QWidget *largeImageView() const { return m_largeImageView; }
    QLabel *infoLabel() const { return m_infoLabel; }
    LightButtonStandard *startButton() const { return m_startButton; }
    LightButtonStandard *skipButton() const { return m_skipButton; }

    void nextAnimation();
    void letsStartAction();
    void skipButtonAction();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void viewWillAppear();
    void viewDidAppear();

    FilledView *m_titleWelcomeView;
    QLabel *m_subtitileLabel;
    QWidget *m_largeImageView;
    QLabel *m_infoLabel;
    LightButtonStandard *m_startButton;
    LightButtonStandard *m_skipButton;
    bool m_appeared = false;
    bool m_leaving = false;
};
