#pragma once

#include "clocks/face/StaticPart.h"

#include <QRectF>
#include <QTimer>

class QWidget;

// The bell left of the centre while alarms wait, and the 1.1 s hover that
// opens the upcoming alarms.
class AnalogAlarmView : public StaticPart
{
    Q_OBJECT
public:
    AnalogAlarmView(QWidget *face, QObject *parent);
    void draw(QPainter &p, double side) override;

    // The bell area in widget coordinates for a face of width `side`.
    static QRectF bellArea(double side);

    // Pointer tracking: the face reports every move and its leaving.
    void pointerMoved(const QPointF &pos, double side);
    void pointerLeft();
    // Cancels a pending hover and closes the popover (pointer out, pinch).
    void cancelHover();
    bool hoverPending() const { return m_hover.isActive(); }

signals:
    void popoverRequested();

private:
    void showAllAlarms();

    QWidget *m_face;
    QTimer m_hover;
    bool m_inside = false;
    double m_side = 0;
};
