#pragma once

#include "core/ClockTypes.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRect>

class QWidget;

// Keeps a clock window square and sized from its type's `clockSize` and the
// smallest screen, around a centre that never drifts.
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
    // The window was moved: its centre is where it now stands.
    void windowMoved();

    // Side for a clock size (percent, 100 at most) on screens of these heights;
    // 0 without screens.
    static int sideFor(double clockSize, const QList<int> &screenHeights);
    // The square of `side` centred on `centre`, in whole pixels.
    static QRect squareAround(const QPointF &centre, int side);

private:
    QWidget *m_window;
    ClockType m_type;
    QPointF m_centre;
    bool m_haveCentre = false;
    bool m_observing = false;
};
