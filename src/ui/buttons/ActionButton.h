#pragma once

#include <QAbstractButton>
#include <QColor>

// The base of the custom-drawn buttons that act the moment the mouse goes
// down: the add, remove and list glyphs, the text-only and navigation
// buttons, the remove-theme bin. Each keeps its own look and mouse handling;
// QAbstractButton gives them the keys every push button has (a Tab stop,
// Space acting on release, the focus dropped cleanly), and a keyboard click
// sends the same actionSent as the mouse.
class ActionButton : public QAbstractButton
{
    Q_OBJECT
public:
    // The ground the button stands on, for a focus mark that reads there;
    // none is the preferences window's main area.
    void setFocusGround(const QColor &ground);

signals:
    void actionSent();

protected:
    // Return and Enter press it as Space does.
    void keyPressEvent(QKeyEvent *event) override;
    explicit ActionButton(QWidget *parent);

    // A colour the button draws with, as it reads on its ground: kept where
    // it does, else its hue darker or lighter; switched off, faded halfway
    // to the ground, as far as it still reads.
    QColor readableOnGround(const QColor &color) const;

    // Ends a paint: the focus mark when the keyboard has the button.
    void drawFocusMark(QPainter &p, qreal radius = 4) const;

    bool event(QEvent *event) override;
    // The subclasses act on the mouse themselves; the base's handlers would
    // send a second action on release.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QColor m_focusGround;
};
