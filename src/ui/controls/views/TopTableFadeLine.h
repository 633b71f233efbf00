#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QWidget>

class QPainter;

// The thin sliver above the alarm table, the world-clock grid and the
// time converter: deepest in the middle, tapering to the ends, softly shadowed.
class TopTableFadeLine : public QWidget
{
    Q_OBJECT
public:
    explicit TopTableFadeLine(QWidget *parent = nullptr) : QWidget(parent) {}
    QColor color() const { return m_color; }
    void setColor(const QColor &c)
    {
        m_color = c;
        update();
    }
    static QPainterPath linePath(const QRectF &r);
    static void drawFadeLine(QPainter &p, const QRectF &r, const QColor &color, const QColor &shadowColor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = Qt::lightGray;
};
