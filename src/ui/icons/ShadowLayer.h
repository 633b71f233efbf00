#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <optional>

// A transparency layer that casts one soft shadow: what is drawn through
// painter() collects in an offscreen image with the target painter's
// transform and hints, and end() (or the destructor) puts a blurred copy of its
// coverage in the shadow colour under it and then the drawing itself onto the
// target. Offset and blur are in the target's device units (y down), not
// scaled by its transform. A layer without a visible shadow draws straight
// into the target and costs nothing. Layers nest: a layer's painter() can be
// the target of another.
class ShadowLayer
{
public:
    // `bounds` (in the target's current user coordinates) encloses everything
    // that will be drawn; the shadow may spread beyond it.
    ShadowLayer(QPainter &target, const QRectF &bounds, const QColor &shadowColor, QPointF offset, qreal blurRadius,
                bool enabled = true);
    ~ShadowLayer();

    ShadowLayer(const ShadowLayer &) = delete;
    ShadowLayer &operator=(const ShadowLayer &) = delete;

    QPainter &painter();
    void end();

    // Gaussian blur of an alpha mask in place; the radius follows the usual
    // shadow convention (about twice the standard deviation).
    static void blurAlpha(QImage &mask, qreal radius);

private:
    QPainter &m_target;
    QColor m_shadowColor;
    QPointF m_offset;
    qreal m_blurRadius = 0;
    qreal m_ratio = 1;
    QRect m_deviceRect;
    QImage m_image;
    std::optional<QPainter> m_layerPainter;
};
