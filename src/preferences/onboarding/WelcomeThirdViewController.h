#pragma once

#include <QWidget>

#include <array>

class FloatingImage;
class LightButtonStandard;

// The last welcome page: sixteen floating feature icons, of which the first
// eight appear in pairs, one pair every 1.2 s; Close ends the introduction by
// closing the window and opening the status menu under the menu-bar icon.
class WelcomeThirdViewController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int firstRevealMs = 100;
    static constexpr int revealStepMs = 1200;

    explicit WelcomeThirdViewController(QWidget *parent = nullptr);

    // icon(1) to icon(16).
    FloatingImage *icon(int number) const { return m_icons[size_t(number - 1)]; }
    LightButtonStandard *closeButton() const { return m_closeButton; }

    void move1();
    void closeWelcomeViewSceen();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void revealPair(int step);

    std::array<FloatingImage *, 16> m_icons{};
    LightButtonStandard *m_closeButton;
    bool m_appeared = false;
};
