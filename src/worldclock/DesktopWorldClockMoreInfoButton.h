#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class TransparentWorldClockWindow;

// The transparent overlay over a desktop world clock: it takes the pointer
// for the window (moving it, the right click) and, once the pointer has
// rested on the clock for a second, shows a close badge near the top left
// that removes the clock for good.
class DesktopWorldClockMoreInfoButton : public QWidget
{
    Q_OBJECT
public:
    static constexpr int showDelayMs = 1000;
    static constexpr int fadeMs = 450;

    explicit DesktopWorldClockMoreInfoButton(TransparentWorldClockWindow *delegate, QWidget *parent = nullptr);

    // Where the badge sits, in the overlay.
    static QRect badgeFrame() { return QRect(30, 15, 20, 20); }
    bool isBadgeShown() const { return m_badgeShown; }
    bool isBadgePending() const { return m_timerToActivateButton.isActive(); }
    void showClose();
    void hideClose();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void followTip(const QPoint &at);

    QPointer<TransparentWorldClockWindow> m_delegate;
    QTimer m_timerToActivateButton;
    bool m_badgeShown = false;
};
