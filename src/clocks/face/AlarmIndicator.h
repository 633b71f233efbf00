#pragma once

#include "clocks/face/StaticPart.h"
#include "core/ActiveAlarms.h"

#include <QRectF>
#include <QSizeF>
#include <QTimer>

class QColor;
class QPainter;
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
    // The bell of the analog, bend and fantasy faces: the bell kit's
    // 400-unit canvas filling the whole face (aspect fill), so the bell lies
    // at the kit's spot at every face size.
    static void drawBell(QPainter &p, const QSizeF &size, const QColor &colour);

    // The hover area round the kit's bell on a face `width` wide, y up: at
    // 400 units (91, 187, 28, 22), about the kit's 14.5-unit glyph.
    static QRectF kitBellAreaUp(double width);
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
