#pragma once

#include <QPainterPath>
#include <QSizeF>
#include <QWidget>

class QPainter;

// The face of the digital clock: a rounded rectangle filled with a colour, a
// linear or radial two-colour gradient or a picture, at the clock's opacity,
// with an optional border inside its edge. It keeps no settings of its own;
// every paint reads the digital clock's live settings, and it repaints
// whenever "notificationRedrawBackgroundDigital" is posted. It never changes
// its own size: the window does that on the same notification.
class DigitalClockBackground : public QWidget
{
    Q_OBJECT
public:
    explicit DigitalClockBackground(QWidget *parent = nullptr);

    // Paints a face of `size` at the painter's origin from the live settings,
    // so a face that composes its own frame draws exactly what this view does.
    static void paint(QPainter &p, const QSizeF &size);

    // The face outline: corners of radius borderRadius percent of half the
    // height (100 gives a capsule).
    static QPainterPath facePath(const QSizeF &size);
    // The border's full line width; only the inner half shows.
    static qreal borderLineWidth(const QSizeF &size);

    // A drag that starts on the face moves the clock window, and a click on
    // an inactive clock window acts at once.
    bool mouseDownCanMoveWindow() const { return true; }
    bool acceptsFirstMouse() const { return true; }

protected:
    void paintEvent(QPaintEvent *event) override;
};
