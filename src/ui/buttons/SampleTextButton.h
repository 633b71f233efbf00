#pragma once

#include "ui/buttons/ActionButton.h"

#include <QColor>

class AnimatedValue;

// Text-only push button: the title turns lighter under the mouse, the button
// dims while pressed and when disabled, and it acts on mouse-down.
class SampleTextButton : public ActionButton
{
    Q_OBJECT
public:
    explicit SampleTextButton(QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor hoverTextColor() const { return m_hoverTextColor; }
    void setHoverTextColor(const QColor &color);
    bool isHover() const { return m_isHover; }
    bool itIsEnabled() const { return isEnabled(); }
    void setItIsEnabled(bool enabled) { setEnabled(enabled); }

    bool hasAction() const;
    // Clears the hover look.
    void reset();

    qreal alphaValue() const;

    // At least the designed 90 x 26, and wide enough for the title on one
    // line with the focus ring clear of it: a title wrapped in the one-line
    // box shows cut in half.
    QSize sizeHint() const override;

signals:
    // Told of every press, action or not.
    void pressed(SampleTextButton *button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_title = QStringLiteral("Title Button");
    qreal m_fontSize = 13;
    QColor m_textColor = QColor::fromRgbF(0.204f, 0.682f, 0.871f, 1);
    QColor m_hoverTextColor = QColor::fromRgbF(0.451f, 0.82f, 0.937f, 1);
    bool m_isHover = false;
    AnimatedValue *m_alpha;
};
