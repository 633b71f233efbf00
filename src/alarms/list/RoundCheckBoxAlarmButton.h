#pragma once

#include <QCheckBox>
#include <QColor>

class QPainter;

// The round on/off check box of an alarm row: a ring in `color` when off, the
// filled box with its check mark in `checkColor` when on; a disabled box
// draws at alpha 0.3. The alarm list page gives it the alarm-table colours.
class RoundCheckBoxAlarmButton : public QCheckBox
{
    Q_OBJECT
public:
    explicit RoundCheckBoxAlarmButton(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor checkColor() const { return m_checkColor; }
    void setCheckColor(const QColor &color);
    void resetProperties() { update(); }
    // What the box stands on, for a focus mark that reads there (a selected
    // row's fill); none is the preferences window's main area.
    void setFocusGround(const QColor &ground);

    QSize sizeHint() const override { return {22, 22}; }

protected:
    // The glyph in the square of the frame's height at the frame's origin.
    virtual void drawImage(QPainter &p, const QRectF &frame);
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

    static void drawRing(QPainter &p, const QRectF &frame, const QColor &color);
    static void drawFilledBox(QPainter &p, const QRectF &frame, const QColor &mark, const QColor &border);

    QColor m_color = Qt::white;
    QColor m_checkColor = QColor::fromRgbF(0.184f, 0.612f, 0.824f, 1.0f);
    QColor m_focusGround;
};
