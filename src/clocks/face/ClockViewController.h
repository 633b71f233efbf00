#pragma once

#include "core/ClockTypes.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>

class QWidget;

// Keeps a clock window sized from its type's `clockSize` and the smallest
// screen (a square, or for the digital clock a strip three times as wide as
// high), around the centre of where the window stands: whoever
// moved it last (a drag, a restore, the window manager), a resize keeps that
// centre, and repeated resizes never make it drift.
class ClockViewController : public QObject
{
    Q_OBJECT
public:
    ClockViewController(QWidget *window, ClockType type);

    // While the window is on screen the controller follows the size setting.
    void viewWillAppear();
    void viewWillDisappear();
    bool isObserving() const { return m_observing; }

    void updateSize();

    // Side for a clock size (percent, 100 at most) on screens of these heights;
    // 0 without screens or for a size that is not a finite number.
    static int sideFor(double clockSize, const QList<int> &screenHeights);
    // The type's window for a clock size on screens of these heights: the
    // square of sideFor(), or the digital strip trunc(H / 100 x size) wide
    // and a third of that high, with no cap at 100. Empty without screens or
    // for a size that gives no window.
    static QSize sizeFor(ClockType type, double clockSize, const QList<int> &screenHeights);
    // The window for the type's clock size on the attached screens.
    static QSize sizeOnScreens(ClockType type);
    // The shape of the type's face at `width` (pictures, tests).
    static QSize faceSize(ClockType type, int width);
    // The rectangle of `size` centred on `centre`, in whole pixels.
    static QRect rectAround(const QPointF &centre, const QSize &size);

private:
    QWidget *m_window;
    ClockType m_type;
    // The frame this controller last gave the window, and the centre it was
    // made around, kept as a real number so rounding never makes it creep.
    QRect m_placed;
    QPointF m_centre;
    bool m_observing = false;
};
