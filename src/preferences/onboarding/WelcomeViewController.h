#pragma once

#include <QWidget>

class QLabel;
class TPFilledView;
class TPLightButtonStandard;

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

    TPFilledView *titleWelcomeView() const { return m_titleWelcomeView; }
    QLabel *subtitileLabel() const { return m_subtitileLabel; }
    QWidget *largeImageView() const { return m_largeImageView; }
    QLabel *infoLabel() const { return m_infoLabel; }
    TPLightButtonStandard *startButton() const { return m_startButton; }
    TPLightButtonStandard *skipButton() const { return m_skipButton; }

    void nextAnimation();
    void letsStartAction();
    void skipButtonAction();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void viewWillAppear();
    void viewDidAppear();

    TPFilledView *m_titleWelcomeView;
    QLabel *m_subtitileLabel;
    QWidget *m_largeImageView;
    QLabel *m_infoLabel;
    TPLightButtonStandard *m_startButton;
    TPLightButtonStandard *m_skipButton;
    bool m_appeared = false;
    bool m_leaving = false;
};
