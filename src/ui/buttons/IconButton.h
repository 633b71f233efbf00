#pragma once

#include "ui/icons/CustomAppMenuIcon.h"

// Lock toggle drawn as a padlock: closed in the on colour when on, open in
// the off colour when off. Every click, and Space while it has the
// keyboard, flips it and then reports it.
class IconButton : public CustomAppMenuIcon
{
    Q_OBJECT
public:
    explicit IconButton(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor onColor() const { return m_onColor; }
    void setOnColor(const QColor &color) { m_onColor = color; }
    bool state() const { return m_state; }
    void setState(bool on);

signals:
    // Sent after the flip, so the receiver reads the new state.
    void buttonHasBeenPressedWithSender(IconButton *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showState();
    void flip();

    QColor m_color = Qt::white;
    QColor m_onColor = Qt::red;
    bool m_state = false;
};
