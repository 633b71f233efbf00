#pragma once

#include "ui/buttons/ActionButton.h"

#include <QColor>

class ViewAlpha;

// The remove button of an exception row: a circled cross, outlined at rest
// and filled while the pointer is over an enabled button. A press sends
// actionSent() at once and the glyph goes back to its outline half a second
// later even if the pointer stays, so the row reads as handled. A disabled
// button stays at opacity 0.3, never lights up and sends nothing. It is a Tab
// stop, and Space removes the row as a click does.
class ExceptionRemoveButton : public ActionButton
{
    Q_OBJECT
public:
    explicit ExceptionRemoveButton(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    // Redraws at once.
    void setColor(const QColor &color);
    QColor alternateColor() const { return m_alternateColor; }
    // Shows at the next redraw.
    void setAlternateColor(const QColor &color) { m_alternateColor = color; }

    bool isHover() const { return m_isHover; }
    void setHover(bool hover) { m_isHover = hover; }
    // The button's own enabled state; it follows QWidget::setEnabled.
    bool isOn() const { return m_isOn; }
    // The opacity the button shows or is fading to.
    qreal opacity() const;

    // Matches the hover look to where the pointer is now, as a reused row
    // may come up under a still pointer.
    void updateTrackingAreas();
    void mouseEntered();
    void mouseExited();

    QSize sizeHint() const override { return {18, 18}; }

    static constexpr int hoverResetMsec = 500;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QColor m_color = Qt::red;
    QColor m_alternateColor = Qt::white;
    bool m_isHover = false;
    bool m_isOn = true;
    ViewAlpha *m_alpha;
};
