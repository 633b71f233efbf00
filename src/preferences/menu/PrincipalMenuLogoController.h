#pragma once

#include <QAbstractButton>

// The logo at the top of the preferences window's left column: a small round
// clock mark over the word "Tempelo", in the left-menu icon colour. A click
// opens the about window, or closes it when it is open; so do Space and
// Return while it has the keyboard, the one way there without a mouse.
class PrincipalMenuLogoController : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr QSize preferredSize{90, 72};

    explicit PrincipalMenuLogoController(QWidget *parent = nullptr);

    // The about toggle the logo and the application's show-about command
    // share: a visible about window closes and is forgotten; otherwise a new
    // one is made from the "aboutWindow" scene and brought to the front. An
    // about window the user closes is deleted, so the next toggle makes a new
    // one. Without the scene the remembered window stays as it was.
    static void showAboutWindow();

    QSize sizeHint() const override { return preferredSize; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
