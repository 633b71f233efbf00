#pragma once

#include "clocks/face/StaticPart.h"
#include "core/ActiveAlarms.h"

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QTimer>

class QWidget;

// A face's alarm bell: drawn while alarms wait and the face's own setting
// shows them, and a pointer resting 1.1 s on the bell's area opens the
// upcoming alarms under it. Leaving the area cancels the wait and closes the
// popover once the pointer is on neither; the face being pinched, moved or
// hidden closes it at once.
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

    // The bell kit the bend and fantasy faces place their bell by: a square
    // design 400 units wide, y up, scaled to the face's width. Its hover area
    // is (91, 187, 28, 22) and the glyph a 14.5-unit square inside it.
    static QRectF kitBellAreaUp(double width);
    static QRectF kitGlyphUp(double width);
    // A y-up rectangle of a face `height` tall, in widget coordinates.
    static QRectF fromUp(const QRectF &up, double height);

    // Pointer tracking: the face reports every move and its leaving.
    void pointerMoved(const QPointF &pos, const QSizeF &size);
    void pointerLeft();
    // Cancels a pending hover and closes the popover at once, wherever the
    // pointer is: the face was pinched, moved or hidden.
    void cancelHover();
    bool hoverPending() const { return m_hover.isActive(); }

signals:
    void popoverRequested();

private:
    void showAllAlarms();
    void endHover(PopoverClosing how);

    QWidget *m_face;
    QTimer m_hover;
    bool m_inside = false;
    QSizeF m_size;
};
