#pragma once

#include <QColor>
#include <QWidget>

class ViewAlpha;

// The plus or minus button of the numeric stepper. A press acts at once and
// then every 0.12 s while it is held; the repeat ends on release, and also
// when the button is hidden, switched off or destroyed. The repeat runs on
// the buttons' one-shot timers, so tests drive it from a fake clock.
class StepperViewButton : public QWidget
{
    Q_OBJECT
public:
    static constexpr int repeatMsec = 120;

    explicit StepperViewButton(QWidget *parent = nullptr);

    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor &c);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &c);
    bool isUpControll() const { return m_isUp; }
    void setIsUpControll(bool up);
    bool isOn() const { return m_isOn; }
    void setIsOn(bool on);

    bool isRepeating() const { return m_repeating; }
    qreal alphaValue() const;

signals:
    void actionSent();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool hasAction() const;
    void sendActionContinous();
    void scheduleRepeat();
    void stopRepeat();

    QColor m_bgColor = Qt::lightGray;
    QColor m_textColor = Qt::white;
    bool m_isUp = true;
    bool m_isOn = true;
    bool m_repeating = false;
    // Tells a pending repeat of an earlier press from the current one.
    quint64 m_generation = 0;
    ViewAlpha *m_alpha;
};
