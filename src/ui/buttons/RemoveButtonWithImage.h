#pragma once

#include "ui/buttons/ActionButton.h"

#include <QColor>

// Remove-theme button: a bin on a disc. At rest a white bin on a clear disc,
// hovered the second colour on the background colour, disabled a grey bin.
class RemoveButtonWithImage : public ActionButton
{
    Q_OBJECT
public:
    explicit RemoveButtonWithImage(QWidget *parent = nullptr);

    QColor iconColor() const { return m_iconColor; }
    void setIconColor(const QColor &color);
    QColor secondIconColor() const { return m_secondIconColor; }
    void setSecondIconColor(const QColor &color);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    bool isHover() const { return m_isHover; }
    void setIsHover(bool hover);
    qreal alphaValue() const { return m_alpha; }

    QSize sizeHint() const override { return {30, 30}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_iconColor = Qt::white;
    QColor m_secondIconColor = Qt::black;
    QColor m_backgroundColor = Qt::white;
    QColor m_colorHolder = Qt::white;
    bool m_isHover = false;
    qreal m_alpha = 1.0;
};
