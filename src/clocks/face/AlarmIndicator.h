#pragma once

#include "clocks/face/StaticPart.h"

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QTimer>

class QWidget;

// A face's alarm bell: drawn while alarms wait and the face's own setting
// shows them, and a pointer resting 1.1 s on the bell's area opens the
// upcoming alarms under it. Leaving the area, or the face being moved or
// resized, cancels the wait and closes the popover.
class AlarmIndicator : public StaticPart
{
    Q_OBJECT
public:
    AlarmIndicator(const QString &notification, QWidget *face, QObject *parent);

    // The bell area in widget coordinates for a face of `size`.
    virtual QRectF bellAreaFor(const QSizeF &size) const = 0;
    // The face's own "alarmsShow" setting.
    virtual bool showsAlarms() const = 0;
    // True while there is a bell to show.
    bool bellShown() const;
    // The round faces' bell: dome and flared rim, the clapper below and the
    // loop on top, centred in `box` and as tall as it.
    static QPainterPath bellGlyph(const QRectF &box);

    // Pointer tracking: the face reports every move and its leaving.
    void pointerMoved(const QPointF &pos, const QSizeF &size);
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
    QSizeF m_size;
};
