#pragma once

#include "ui/buttons/ArrowButtonCell.h"

#include <QAbstractButton>

// Back / next arrow beside the clock sketch. A click, or Space on the arrow
// with the keyboard, pages the sketch; while the neighbouring sketch loads the
// shared spinner shows and the button rests for 1.1 s: disabled, or, holding
// the keyboard, deaf to the pointer and the keys so that it keeps the focus.
// Follows the interface's sketch arrow colours.
class ArrowButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ArrowButton(QWidget *parent = nullptr);

    bool oppositeArrow() const { return m_oppositeArrow; }
    void setOppositeArrow(bool opposite) { m_oppositeArrow = opposite; }
    QColor arrowColor() const { return m_arrowColor; }
    void setArrowColor(const QColor &color);
    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor &color) { m_highlightColor = color; }

    ArrowButtonCell &cell() { return m_cell; }
    const ArrowButtonCell &cell() const { return m_cell; }

    // Sends the action as a click would, with the same loading pause.
    void triggerAction();
    void reenable();
    bool hasAction() const;
    // Resting after a page, disabled or not.
    bool isPaused() const { return m_paused; }

    QSize sizeHint() const override { return {32, 70}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void redrawSelf();
    void pauseWhileLoading();

    bool m_oppositeArrow = false;
    bool m_paused = false;
    QColor m_arrowColor;
    QColor m_highlightColor;
    ArrowButtonCell m_cell;
};
