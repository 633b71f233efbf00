#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>

class QPainter;

// A round gauge of one percentage, as the hybrid clock shows RAM, CPU and
// disk usage: a grey track circle, an open value arc of 260 degrees with its
// gap at the bottom, a thin inner circle, the number with a smaller percent
// sign and a caption in the gap. The arc and the inner circle take the alert
// colour while the value is above the alert threshold.
//
// It promises that whatever it is handed it shows a whole number from 0 to
// 100 and an arc between empty and full: below 0 and not-a-number read as 0,
// above 100 as 100. A new value slides the arc in 0.15 s from the previous
// value's end, painting only while it slides. The gauge can also follow a
// reading on its own 1.1 s chain, which rests while the gauge is hidden.
class ProgressView : public QWidget
{
    Q_OBJECT
public:
    // Steady time in nanoseconds; tests hand in their own.
    using Clock = std::function<std::int64_t()>;
    using Reading = std::function<double()>;

    static constexpr std::int64_t kValueAnimationNs = 150'000'000;
    static constexpr int kRefreshIntervalMs = 1100;

    explicit ProgressView(QWidget *parent = nullptr);

    QColor baseBackgroundColor() const { return m_baseBackgroundColor; }
    void setBaseBackgroundColor(const QColor &c);
    QColor indicatorColor() const { return m_indicatorColor; }
    void setIndicatorColor(const QColor &c);
    QColor alertColor() const { return m_alertColor; }
    void setAlertColor(const QColor &c);
    double alertValue() const { return m_alertValue; }
    void setAlertValue(double v);
    // Divides the width into the ring's line width.
    double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double v);
    QColor defaultValueColor() const { return m_defaultValueColor; }
    void setDefaultValueColor(const QColor &c);
    QString infoString() const { return m_infoString; }
    void setInfoString(const QString &s);
    QColor infoStringColor() const { return m_infoStringColor; }
    void setInfoStringColor(const QColor &c);

    // The value as handed in (not-a-number kept as 0); the number and arc
    // show it clamped.
    double doubleValue() const { return m_currentValue; }
    int integerValue() const { return shownNumber(m_currentValue); }
    void setDoubleValue(double value);
    void setIntegerValue(int value) { setDoubleValue(double(value)); }

    // The number a value shows: truncated, clamped to 0-100, 0 for not-a-number.
    static int shownNumber(double value);
    // The share of the arc a value fills, 0 to 1 (maxValue fills it).
    static double arcFraction(double value, double maxValue = 100.0);
    // Whether a value takes the alert colour: strictly above the threshold.
    static bool isAlert(double value, double alertValue);

    bool showsAlert() const { return isAlert(m_currentValue, m_alertValue); }
    // The part of the arc shown at steady time `ns`, between the previous
    // value's end and the present one's while the arc slides.
    double shownFractionAt(std::int64_t ns) const;
    // Whether frames are being painted for a slide (only while visible).
    bool isPaintingSlide() const { return m_frameTimer.isActive(); }

    // Paints the gauge as it shows now into `rect`, so a face that composes
    // its own frame draws what this view does. The painter is left as found.
    void paint(QPainter &p, const QRectF &rect) const;
    void paint(QPainter &p, const QRectF &rect, double arcShare) const;
    // The two halves of that paint, in its order: the grey track, which
    // changes only with its colour and size, so a face may keep it in a
    // cached layer; and what a value moves (the arc, the inner circle, the
    // number) with the caption, drawn over it.
    void paintTrack(QPainter &p, const QRectF &rect) const;
    void paintOverTrack(QPainter &p, const QRectF &rect, double arcShare) const;
    // The same, handing the stroked lines to `strokes` (the arc and the inner
    // circle, run within it) so a caller can cut them into strips, then the
    // texts after it.
    void paintOverTrack(QPainter &p, const QRectF &rect, double arcShare,
                        const std::function<void(const std::function<void()> &)> &strokes) const;

    // Copies `reading` into the value at once and then every 1.1 s, each
    // copy arming the next; following again replaces the reading and the chain.
    void follow(Reading reading);
    void stopFollowing();
    bool isFollowing() const { return bool(m_reading); }
    const QTimer &refreshTimer() const { return m_refreshTimer; }
    // One step of the chain; its timer calls it.
    void refresh();

    void setClock(Clock clock);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void onFrame();

    QColor m_baseBackgroundColor;
    QColor m_indicatorColor;
    QColor m_alertColor;
    double m_alertValue = 70.0;
    double m_strokeWidth = 17.0;
    QColor m_defaultValueColor;
    QString m_infoString;
    QColor m_infoStringColor;
    double m_currentValue = 100.0;
    double m_maxValue = 100.0;

    // The slide of the arc: from `m_fromFraction` to `m_toFraction` starting
    // at `m_animationStartNs`. Before any value the whole arc shows, and
    // the first value grows from an empty arc.
    bool m_hasValue = false;
    double m_fromFraction = 1.0;
    double m_toFraction = 1.0;
    std::int64_t m_animationStartNs = 0;

    Clock m_clock;
    QTimer m_frameTimer;
    Reading m_reading;
    QTimer m_refreshTimer;
    // Hidden after being shown: the chain and the frames wait for the next show.
    bool m_resting = false;
};
