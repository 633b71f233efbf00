#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QWidget>

// The small picture of the ringing window for an alarm without a
// description: a white bell with light-blue rings swelling out of it to the
// left and right, three rings half a second apart. Every part is laid out as
// fractions of the view, so the picture scales with it. The rings are a
// function of the time since addRingAnimation(); frames are painted only
// while the view is visible and ringing.
class RingBellAnimation : public QWidget
{
    Q_OBJECT
public:
    explicit RingBellAnimation(QWidget *parent = nullptr);

    // Starts (or restarts, never stacking a second set) the rings.
    void addRingAnimation();
    bool isRinging() const { return m_ringing; }
    // The frame timer runs only while visible and ringing.
    bool isTicking() const { return m_frameTimer.isActive(); }

    // Part identifiers: "replicator", "wavePath", "maskPath", "bellGroup",
    // "bellTop", "bellBottom". A frame is in its parent's coordinates, y up
    // (the mask's parent is the replicator).
    static QStringList layerIdentifiers();
    QRectF layerFrame(const QString &identifier) const;

    static constexpr int ringCount = 3;
    static constexpr double ringDelay = 0.5;
    static constexpr double ringDuration = 1.5;

    // One ring copy at `seconds` after the rings started: its scale about the
    // wave's centre and its opacity (0 before the copy's turn has come).
    struct Ring
    {
        double scale = 1;
        double opacity = 0;
    };
    static Ring ringAt(double seconds, int copy);

    // Paints the view as it looks `seconds` after the rings started (a
    // negative time: no rings, the bell alone).
    void paintFrame(QPainter &p, double seconds) const;

    QSize sizeHint() const override { return {100, 100}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateTicking();

    bool m_ringing = false;
    QElapsedTimer m_since;
    QTimer m_frameTimer;
};
