#pragma once

#include <QAbstractButton>
#include <QColor>

class AnimatedValue;

// Outlined push button in the interface's bordered-button colours: hovering
// fills it with the border colour, pressing with a light grey, and a click
// ends in the rest look even while the pointer stays over it.
class BorderedButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit BorderedButton(QWidget *parent = nullptr);

    QColor mouseDownBorderColor() const { return m_mouseDownBorderColor; }
    void setMouseDownBorderColor(const QColor &c) { m_mouseDownBorderColor = c; }
    QColor borderColor() const;
    QColor hoverTextColor() const;

    void setTitle(const QString &title);
    QString title() const { return text(); }

    // Returns the title and frame to the rest colour of the enabled state.
    void resetProperties();

    // Target looks, for tests and renderings.
    QColor fillColor() const;
    QColor frameColor() const;
    QColor titleColor() const;

    QSize sizeHint() const override { return {120, 24}; }

protected:
    // Return and Enter press it as Space does.
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor normalColor() const;
    void exitLook();

    QColor m_mouseDownBorderColor = QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3, 1);
    AnimatedValue *m_fill;
    AnimatedValue *m_frame;
    AnimatedValue *m_titleColor;
};
