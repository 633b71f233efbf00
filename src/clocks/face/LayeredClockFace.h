#pragma once

#include "clocks/face/ClockFace.h"

#include <QPixmap>

#include <functional>
#include <vector>

class FrameScheduler;
class StaticPart;

// A face whose parts that change only with their settings, the date or an
// alarm (background, dial, date, bell…) are composed into one cached layer,
// with the moving parts drawn over it: the frame scheduler repaints only
// what moved, a paint copies the layer under it, and the layer is composed
// again only when one of its parts asks. Nothing runs while inactive.
class LayeredClockFace : public ClockFace
{
    Q_OBJECT
public:
    explicit LayeredClockFace(QWidget *parent = nullptr);

    void setActive(bool active) override;
    bool isActive() const override { return m_active; }
    void clockWasSet() override;

    // While held, a layer that no longer fits is not composed again: the
    // last one is drawn stretched to the face until the hold ends. Then the
    // parts are drawn at the new size one at a time, each between two turns
    // of the event loop, the stretched layer standing in meanwhile, and the
    // layer is composed from them: at the largest faces a whole composition
    // held the program (and a quit) for a second.
    void holdComposition(bool held) override;
    // Whether the parts are being drawn at a new size after a hold.
    bool isPreparing() const { return m_preparing; }

    FrameScheduler &scheduler() { return *m_scheduler; }
    // Times the cached layer was composed: settings, date and bell changes only.
    int layerRenders() const { return m_layerRenders; }

protected:
    // A part of the layer, composed in the order added; its redraw recomposes.
    void addLayerPart(StaticPart *part);
    void markLayerDirty();
    // The layer at the face's size and pixel ratio, composed again when needed.
    const QPixmap &layer();
    // Copies the layer into `region`, replacing what the painter holds
    // there, and after each band of rows calls `over` with the band (widget
    // coordinates) and the painter clipped to it, to draw the moving parts.
    void paintLayer(QPainter &p, const QRegion &region, const std::function<void(const QRectF &band)> &over = {});
    // Draws the layer: every layer part in order, unless a face leaves some out.
    virtual void composeLayer(QPainter &p, const QSize &size, qreal dpr);
    // The parts composeLayer lays now, each drawn ahead of it after a hold:
    // the layer parts, and those a face lays itself.
    virtual std::vector<StaticPart *> composedParts() const { return m_layerParts; }

    // What runs besides the scheduler (dates, samplers) starts and stops
    // with the face, and starts again when the clock was set.
    virtual void startParts() {}
    virtual void stopParts() {}
    // The moving parts take the face's size.
    virtual void layoutParts() {}

    void resizeEvent(QResizeEvent *event) override;

    // A face whose fastest part moves a device pixel only every so often
    // never needs frames closer together than that, whatever the display's
    // rate; its slower parts are drawn in the same frames. Takes effect at
    // once, so a face can say it again whenever its size changes.
    void setFrameInterval(std::int64_t ns);

    FrameScheduler *m_scheduler = nullptr;

private:
    // The layer must be composed again before it is shown as it is.
    bool layerIsStale() const;
    // Draws the next part not drawn at the face's size, then comes back on
    // the next turn; once all are, the face is repainted with them.
    void prepareNextPart();

    std::vector<StaticPart *> m_layerParts;
    QPixmap m_layer;
    bool m_layerDirty = true;
    bool m_compositionHeld = false;
    bool m_preparing = false;
    int m_layerRenders = 0;
    std::int64_t m_displayIntervalNs = 0;
    std::int64_t m_frameIntervalNs = 0;
    bool m_active = false;
};
