/*
 * While a shadow is due, drawing is redirected into an offscreen image; ending the layer turns
 * that image's alpha into a blurred, tinted copy and puts both on the target. The optional layer
 * painter is the switch: when it is empty, painter() hands back the target and end() does nothing.
 * The target's transform is copied once at construction, and the target has to stay alive and
 * active until end() or the destructor has run.
 */
#include "ui/icons/ShadowLayer.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <vector>

ShadowLayer::ShadowLayer(QPainter &target, const QRectF &bounds, const QColor &shadowColor, QPointF offset,
                         qreal blurRadius, bool enabled)
    : m_target(target), m_shadowColor(shadowColor), m_offset(offset), m_blurRadius(std::max<qreal>(0, blurRadius))
{
    if (!enabled || !shadowColor.isValid() || shadowColor.alpha() == 0 || !target.isActive())
        return;

    // Three standard deviations hold all the shadow that shows.
    const int margin = int(std::ceil(1.5 * m_blurRadius + std::abs(offset.x()) + std::abs(offset.y()))) + 1;
    QRect area = target.transform().mapRect(bounds).toAlignedRect();
    QPaintDevice *device = target.device();
    QRect visible(0, 0, device->width(), device->height());
    if (target.hasClipping())
        visible &= target.transform().mapRect(target.clipBoundingRect()).toAlignedRect();
    // Shapes up to a margin outside the visible part are kept, since their shadow can still reach
    // into it. With radius 8 and offset (0.1, -0.1) the margin is ceil(12.2) + 1 = 14.
    area &= visible.adjusted(-margin, -margin, margin, margin);
    area.adjust(-margin, -margin, margin, margin);
    if (area.isEmpty())
        return;

    m_ratio = device->devicePixelRatioF();
    m_deviceRect = area;
    m_image = QImage(area.size() * m_ratio, QImage::Format_ARGB32_Premultiplied);
    if (m_image.isNull())
        return;
    m_image.setDevicePixelRatio(m_ratio);
    m_image.fill(Qt::transparent);
    m_layerPainter.emplace(&m_image);
    m_layerPainter->setRenderHints(target.renderHints());
    // The target's transform applies first, then the shift that brings the area's corner to the
    // image's origin; in the other order the shift would be scaled too.
    m_layerPainter->setTransform(target.transform() * QTransform::fromTranslate(-area.left(), -area.top()));
}

ShadowLayer::~ShadowLayer()
{
    end();
}

QPainter &ShadowLayer::painter()
{
    return m_layerPainter ? *m_layerPainter : m_target;
}

void ShadowLayer::end()
{
    if (!m_layerPainter)
        return;
    m_layerPainter->end();
    m_layerPainter.reset();

    QImage mask = m_image.convertToFormat(QImage::Format_Alpha8);
    blurAlpha(mask, m_blurRadius * m_ratio);
    // The mask's coverage times the shadow colour, premultiplied.
    QImage shadow(m_image.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb c = m_shadowColor.rgba();
    const int r = qRed(c), g = qGreen(c), b = qBlue(c), a = qAlpha(c);
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *src = mask.constScanLine(y);
        auto *dst = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            // Coverage 128 under a shadow alpha of 128 gives 64, and a red of 255 is then stored
            // as 64: a premultiplied channel may not exceed its alpha.
            const int alpha = src[x] * a / 255;
            dst[x] = qRgba(r * alpha / 255, g * alpha / 255, b * alpha / 255, alpha);
        }
    }
    shadow.setDevicePixelRatio(m_ratio);

    m_target.save();
    // m_deviceRect is already in device units, so the transform must not apply again; the target's
    // clipping still does.
    m_target.resetTransform();
    m_target.drawImage(QPointF(m_deviceRect.topLeft()) + m_offset, shadow);
    m_target.drawImage(m_deviceRect.topLeft(), m_image);
    m_target.restore();
    m_image = QImage();
}

void ShadowLayer::blurAlpha(QImage &mask, qreal radius)
{
    const qreal sigma = radius / 2;
    if (sigma < 0.1 || mask.format() != QImage::Format_Alpha8)
        return;
    // Radius 8 gives sigma 4, a reach of 12 and 25 weights.
    const int reach = int(std::ceil(3 * sigma));
    std::vector<float> kernel(2 * reach + 1);
    float sum = 0;
    for (int i = -reach; i <= reach; ++i)
        sum += kernel[i + reach] = float(std::exp(-(i * i) / (2 * sigma * sigma)));
    for (float &k : kernel)
        k /= sum;

    const int w = mask.width(), h = mask.height();
    // A Gaussian splits into a row pass and a column pass. Floats between them avoid rounding
    // twice, and samples beyond the edge count as zero.
    std::vector<float> across(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const uchar *row = mask.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            float v = 0;
            for (int i = std::max(-reach, -x); i <= std::min(reach, w - 1 - x); ++i)
                v += kernel[i + reach] * row[x + i];
            across[size_t(y) * w + x] = v;
        }
    }
    for (int y = 0; y < h; ++y) {
        uchar *row = mask.scanLine(y);
        for (int x = 0; x < w; ++x) {
            float v = 0;
            for (int i = std::max(-reach, -y); i <= std::min(reach, h - 1 - y); ++i)
                v += kernel[i + reach] * across[size_t(y + i) * w + x];
            row[x] = uchar(std::clamp(std::lround(v), 0L, 255L));
        }
    }
}
