#pragma once

#include "core/ClockTypes.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRect>

class QWidget;

// Keeps a clock window square and sized from its type's `clockSize` and the
// smallest screen, around the centre of where the window stands: whoever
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
    // 0 without screens.
    static int sideFor(double clockSize, const QList<int> &screenHeights);
    // The side for the type's clock size on the attached screens; 0 without screens.
    static int sideOnScreens(ClockType type);
    // The square of `side` centred on `centre`, in whole pixels.
    static QRect squareAround(const QPointF &centre, int side);

private:
    QWidget *m_window;
    ClockType m_type;
    // The frame this controller last gave the window, and the centre it was
    // made around, kept as a real number so rounding never makes it creep.
    QRect m_placed;
    QPointF m_centre;
    bool m_observing = false;
};
