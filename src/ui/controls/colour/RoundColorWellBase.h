#pragma once

#include <QColor>
#include <QAbstractButton>

class QColorDialog;
class ViewAlpha;

// A colour well drawn as a small circle. A click activates the well and
// brings up the one shared colour panel bound to it, with the keyboard;
// every colour picked there sets the well's colour and sends its action.
// Hover and press show by the alpha of the well. It is a Tab stop, and Space
// brings the panel up as a click does.
class RoundColorWellBase : public QAbstractButton
{
    Q_OBJECT
public:
    QColor color() const { return m_color; }
    void setColor(const QColor &c);

    bool isActive() const;
    void activate();
    void deactivate();

    qreal alphaValue() const;

    // The shared, non-native colour panel with opacity; made on first use.
    static QColorDialog *sharedColorPanel();
    static RoundColorWellBase *activeWell();

    QSize sizeHint() const override { return {20, 20}; }

signals:
    void actionSent();

protected:
    explicit RoundColorWellBase(QWidget *parent);

    // Ends a subclass's paint: the focus mark round the well, over its rim
    // of the given colour.
    void drawFocusMark(QPainter &p, const QColor &rim) const;

    bool event(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // Ring and swatch drawn from the height alone, anchored at the left.
    qreal side() const { return height(); }

private:
    void takeColorFromPanel(const QColor &c);

    QColor m_color = Qt::white;
    ViewAlpha *m_alpha;
    bool m_pressed = false;
};
