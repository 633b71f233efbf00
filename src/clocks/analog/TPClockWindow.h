#pragma once

#include <QPointF>
#include <QWidget>

class AnalogClockFace;
class AnalogClockViewController;

// The borderless, translucent, square window of the analog clock. A drag that
// starts inside the round face moves it (unless the clock is anchored), a
// pinch or Ctrl + wheel resizes the clock, a right click asks for the menu.
class TPClockWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TPClockWindow(QWidget *parent = nullptr);
    ~TPClockWindow() override;

    AnalogClockFace *face() const { return m_face; }
    AnalogClockViewController *controller() const { return m_controller; }

    // True when a press at `windowPoint` lies strictly inside the circle of
    // half the window's height around its centre.
    static bool hitsFace(const QPointF &windowPoint, const QSizeF &windowSize);
    // The clock size after a pinch of magnification `m` from `size`; sizes
    // already outside the bounds are not pulled back in.
    static double pinchedSize(double size, double m, bool *changed);
    void pinch(double magnification);

signals:
    // The right click, at its global position; the main menu opens there.
    void mainMenuRequested(const QPoint &globalPos);
    void dragFinished(const QPoint &origin);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;

private:
    AnalogClockFace *m_face;
    AnalogClockViewController *m_controller;
    bool m_shouldMove = false;
    QPointF m_mouseLoc;
    QPoint m_windowLoc;
};

// The analog clock window as the program opens it by "analogWindow".
void registerAnalogClockScene();
