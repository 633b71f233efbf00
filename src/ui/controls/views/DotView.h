/*
 * Keeps the colour the dot is filled with and asks for a repaint on setting it.
 */
#pragma once

#include <QColor>
#include <QWidget>

// A filled dot marking carousel items.
class DotView : public QWidget
{
    Q_OBJECT
public:
    explicit DotView(QWidget *parent = nullptr) : QWidget(parent) {}
    // The frame is in the parent's coordinates, and the dot takes its shape from it.
    explicit DotView(const QRect &frame, QWidget *parent = nullptr) : QWidget(parent) { setGeometry(frame); }
    QColor color() const { return m_color; }
    void setColor(const QColor &c)
    {
        m_color = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = Qt::red;
};
