#pragma once

#include <QWidget>

// The backdrop of the time converter: the preferences panel colour at 88 %
// as it looks over the preferences window's main area, opaque, so nothing of
// the page the converter slides across shows through its rows. Clicks on it
// stop here, so nothing below the converter reacts while it is open.
class WorldClockConverterBackgroundView : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal backgroundAlpha = 0.88;

    explicit WorldClockConverterBackgroundView(QWidget *parent = nullptr) : QWidget(parent) {}

    // What it paints, in the interface style in force.
    static QColor fill();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
