#pragma once

#include "clocks/face/FrameScheduler.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

// The countdown bar of the break screen: a grey bar over which a blue bar of
// the same size slides to the right for the length of the break, so the blue
// part (the time still left) shrinks from the full width to nothing.
//
// The slide is a function of the steady clock (Clock::current()), not of
// frames: the bar is repainted only while visible and only when its edge has
// moved by a device pixel, a few times a second at most. The end of the break
// is reported by its own timer, whether or not anything was painted: the
// completion is called exactly once, with true when the time has run out, or
// with false when the countdown is replaced or its animations are removed.
// The slide is kept as a fraction of the bar, so a resize keeps the
// proportion of time left.
class RemainingTimeLineIndicator : public QWidget
{
    Q_OBJECT
public:
    using Completion = std::function<void(bool finished)>;

    // Layer identifiers, in creation order; the mask clips "indicatorValue"
    // to the bar.
    static const QString rectangleId;      // "rectangle"
    static const QString indicatorValueId; // "indicatorValue"
    static const QString maskId;           // "mask"
    // The countdown's animation id.
    static const QString remainAnimationId; // "remain"

    // One shape layer. The frame is in its parent's coordinates (y up); the
    // position of "indicatorValue" is its lower-left corner, kept as a
    // fraction of its parent's width and height.
    struct Layer
    {
        QRectF frame;
        QPointF anchorPoint;
        QPointF position;
        QPainterPath path;
        QColor fillColor;
        QColor strokeColor;
        qreal lineWidth = 0;
    };

    explicit RemainingTimeLineIndicator(QWidget *parent = nullptr);
    // Drops a pending completion uncalled: whoever waits for it is going too.
    ~RemainingTimeLineIndicator() override;

    QStringList layerIdentifiers() const;
    // The layer's model values; nullptr for an unknown id.
    const Layer *layer(const QString &identifier) const;

    // When true (the default), a countdown that runs out leaves the bar all
    // grey and drops its slide; when false the slide holds its end.
    bool updateLayerValueForCompletedAnimation() const { return m_updateLayerValueForCompletedAnimation; }
    void setUpdateLayerValueForCompletedAnimation(bool update)
    {
        m_updateLayerValueForCompletedAnimation = update;
    }

    // Gives the named layers (all three when none are given) their fixed
    // colours, line widths and, for "indicatorValue", its place at rest.
    void resetLayerPropertiesForLayerIdentifiers(const std::optional<QStringList> &identifiers = std::nullopt);
    // Fits the three layers to the view.
    void setupLayerFrames();

    // Starts the countdown of `seconds` (none or negative: it runs out at
    // once). With a completion, an earlier pending completion is called with
    // false; without one, nothing is called at the end.
    void addRemainAnimationWithTotalDuration(double seconds, Completion completion = {});
    // For "remain": the bar keeps what it shows now; other ids do nothing.
    void updateLayerValuesForAnimationId(const QString &animationId);
    // For "remain": drops the slide; other ids do nothing.
    void removeAnimationsForAnimationId(const QString &animationId);
    // Stops the countdown: the slide is dropped and a pending completion is
    // called with false. Calling it again does nothing.
    void removeAllAnimations();

    // Whether a completion is still to be called.
    bool hasPendingCompletion() const { return bool(m_completion); }
    // Whether the slide has time left.
    bool isSliding() const;
    // Left edge of the blue bar as a fraction of the bar's width at a steady
    // time (0: all blue, 1: all grey).
    double indicatorFractionAt(std::int64_t steadyNs) const;
    // The visible blue part at the current time, in widget coordinates.
    QRectF visibleIndicatorRect() const;

    // Frames are planned only while visible and sliding.
    const FrameScheduler &frameScheduler() const { return m_scheduler; }
    // Frames never come closer together than this.
    static constexpr std::int64_t minimumFrameInterval = 250'000'000;

    QSize sizeHint() const override { return {400, 6}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The bar's left edge as the frame scheduler sees it.
    class SlidePart : public FramePart
    {
    public:
        explicit SlidePart(const RemainingTimeLineIndicator &line) : m_line(line) {}
        bool isMoving() const override;
        std::int64_t nextChangeAfter(std::int64_t drawnNs) const override;
        int changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const override;

    private:
        const RemainingTimeLineIndicator &m_line;
    };

    // The running slide of "indicatorValue" (held at its end once over).
    struct Slide
    {
        std::int64_t startNs = 0;
        std::int64_t durationNs = 0;
        std::int64_t endNs() const { return startNs + durationNs; }
    };

    void setupLayers();
    Layer *mutableLayer(const QString &identifier);
    void fitFramesToSize();
    std::int64_t now() const;
    void armEndTimer();
    void endTimerFired();
    void completionDidStop(bool finished);
    void updateScheduling();

    Layer m_rectangle;
    Layer m_indicatorValue;
    Layer m_mask;
    bool m_updateLayerValueForCompletedAnimation = true;

    std::optional<Slide> m_slide;
    // The countdown's completion and when it runs out.
    Completion m_completion;
    std::int64_t m_completionEndNs = 0;
    QTimer m_endTimer;

    SlidePart m_part;
    FrameScheduler m_scheduler;
};
