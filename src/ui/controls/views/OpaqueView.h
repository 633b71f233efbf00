#pragma once

#include <QColor>
#include <QWidget>

// The dimming sheet laid over a window's content while a dialog is shown on
// top: presses (left and right) end here, so nothing beneath reacts; other
// mouse events travel on as usual.
class OpaqueView : public QWidget
{
    Q_OBJECT
public:
    explicit OpaqueView(QWidget *parent = nullptr);
    explicit OpaqueView(const QRect &frame, QWidget *parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &c) { m_backgroundColor = c; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QColor m_backgroundColor{0, 0, 0, 191};
};
