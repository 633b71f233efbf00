#pragma once

#include "clocks/face/FrameScheduler.h"

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>

class FaceTime;
class ProgressView;
class QPainter;
class QWidget;

// The hybrid face's usage block: RAM, CPU and disk gauges side by side, the
// middle one lower, sized from the face's width and coloured from the hybrid
// settings. It runs only while it shows and the face is active: then the
// shared sampler runs and the gauges copy its values every 1.1 s; the face
// going inactive or the block switching to the date stops both. A changed
// value slides its arc for 0.15 s, and only then is that gauge painted
// frame by frame, a frame for about each pixel the arc moves; a change too
// small to see paints nothing. The first value after a start shows at once.
class HybridSystemInfo : public QObject, public FramePart
{
    Q_OBJECT
public:
    enum Gauge { Ram, Cpu, Disk, GaugeCount };

    // The gauges are hidden children of `face`, used for their painting.
    HybridSystemInfo(FaceTime *time, QWidget *face);

    // A gauge's square in a face of `size` (y down).
    static QRectF gaugeRect(Gauge gauge, const QSizeF &faceSize);

    void setFaceSize(const QSizeF &size) { m_faceSize = size; }
    void setPixelRatio(double ratio) { m_pixelRatio = ratio; }
    // Device pixels along the arc of gauge `g` for a share of its length.
    double arcPixels(Gauge g, double share) const;
    // Whether the block shows the gauges, from "customInfoContent".
    bool isShown() const { return m_shown; }
    void setActive(bool active);
    bool isRunning() const { return m_running; }
    const QTimer &refreshTimer() const { return m_refreshTimer; }

    // One step of the 1.1 s chain: copies the sampler's values.
    void refresh();
    // Colours and captions again from the settings.
    void resetProperties();

    ProgressView &gauge(Gauge g) { return *m_gauges[std::size_t(g)]; }
    // The share of gauge `g`'s arc shown at `localNs`.
    double arcShareAt(Gauge g, std::int64_t localNs) const;
    // Draws the gauges as they are at `localNs`, those within `area` only
    // when one is given.
    void paint(QPainter &p, std::int64_t localNs, const QRectF &area = QRectF()) const;
    // The same in two halves: the gauges' grey tracks, which a face keeps in
    // its cached layer, and the rest over them. The stroked lines of the
    // rest go in strips of device rows, so the raster engine keeps them on
    // this thread; the painter's transform must be the identity.
    void paintTracks(QPainter &p) const;
    void paintOverTracks(QPainter &p, std::int64_t localNs, const QRectF &area) const;

    // Where the values come from; tests hand in their own.
    using Reading = std::function<double(Gauge)>;
    void setReading(Reading reading);

    bool isMoving() const override { return m_running; }
    std::int64_t nextChangeAfter(std::int64_t drawnNs) const override;
    int changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const override;

signals:
    // Shown or hidden by a settings change: the face composes itself again.
    void shownChanged(bool shown);
    // Gauges changed outside the frame rhythm (new values, new colours).
    void changed();
    // The tracks' colours changed: a layer that holds them is stale.
    void tracksChanged();

private:
    void follow();
    void updateRunning();

    struct Slide
    {
        double from = 0;
        double to = 0;
        std::int64_t startNs = 0;
        bool hasValue = false;
    };

    FaceTime *m_time;
    std::array<ProgressView *, GaugeCount> m_gauges{};
    std::array<Slide, GaugeCount> m_slides{};
    // Gauges to paint at the next frame whatever the slide says.
    mutable unsigned m_pending = 0;
    QSizeF m_faceSize;
    double m_pixelRatio = 1.0;
    QTimer m_refreshTimer;
    Reading m_reading;
    bool m_shown = true;
    bool m_active = false;
    bool m_running = false;
};
