#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRect>

class QWidget;

// Keeps the clock window square and sized from `clockSize` and the smallest
// screen, around a centre that never drifts.
class AnalogClockViewController : public QObject
{
    Q_OBJECT
public:
    explicit AnalogClockViewController(QWidget *window);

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
    QPointF m_centre;
    bool m_haveCentre = false;
    bool m_observing = false;
};
