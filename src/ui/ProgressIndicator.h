#pragma once

#include <QVariantAnimation>
#include <QWidget>

// Small spinning activity indicator; it turns only while animating and
// visible, so a hidden spinner costs nothing.
class ProgressIndicator : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressIndicator(QWidget *parent = nullptr);

    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return m_animating; }

    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void sync();

    QVariantAnimation m_spin;
    bool m_animating = false;
    int m_step = 0;
};
