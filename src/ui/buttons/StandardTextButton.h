#pragma once

#include <QAbstractButton>
#include <QColor>

class AnimatedValue;

// Frameless text button: the title in the interface's bordered-button colour,
// turning to its hover colour under the pointer.
class StandardTextButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit StandardTextButton(QWidget *parent = nullptr);

    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor &color);
    QColor textColor() const;

    void setTitle(const QString &title);
    QString title() const { return text(); }

    void resetProperties();
    QColor titleColor() const;

    // What the button stands on, where that is not the preferences page, so
    // its focus mark reads there.
    void setFocusGround(const QColor &ground);

    QSize sizeHint() const override { return {100, 22}; }

protected:
    // Return and Enter press it as Space does.
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor m_hoverColor = QColor::fromRgbF(0.705f, 0.846f, 0.942f, 1.0f);
    AnimatedValue *m_titleColor;
    QColor m_focusGround;
};
