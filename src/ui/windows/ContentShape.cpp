#include "ui/windows/ContentShape.h"

#include "platform/SelectionOwnerWatcher.h"
#include "platform/X11WindowShape.h"
#include "storage/WindowSnapshot.h"

#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <QtMath>

#include <vector>

namespace {
// More than a tenth of full cover: only the faintest fringe of an edge,
// mostly ground, is left out.
constexpr int contentShapeAlphaThreshold = 26;

// A region of window coordinates in the native window's pixels.
QRegion inPixels(const QRegion &region, qreal dpr)
{
    if (qFuzzyCompare(dpr, 1.0))
        return region;
    QRegion pixels;
    for (const QRect &r : region)
        pixels += QRect(QPoint(qFloor(r.left() * dpr), qFloor(r.top() * dpr)),
                        QPoint(qCeil((r.right() + 1) * dpr) - 1, qCeil((r.bottom() + 1) * dpr) - 1));
    return pixels;
}
} // namespace

ContentShape::ContentShape(QWidget *window)
    : QObject(window), m_window(window), m_compositor(new SelectionOwnerWatcher("_NET_WM_CM_S", this))
{
    connect(m_compositor, &SelectionOwnerWatcher::ownedChanged, this, &ContentShape::update);
    window->installEventFilter(this);
}

bool ContentShape::shapes() const
{
    return !m_compositor->isOwned() && X11WindowShape::available();
}

QRegion ContentShape::contentRegion(const QImage &image, const QRect &area)
{
    const QRect within = area.intersected(image.rect());
    if (within.isEmpty())
        return {};
    const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // One rectangle a run of a row: y-x banded, as a region is built from.
    std::vector<QRect> runs;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = within.left(); x <= within.right();) {
            if (qAlpha(line[x]) < contentShapeAlphaThreshold) {
                ++x;
                continue;
            }
            const int start = x;
            while (x <= within.right() && qAlpha(line[x]) >= contentShapeAlphaThreshold)
                ++x;
            runs.emplace_back(start, y, x - start, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), int(runs.size()));
    // Rows alike are joined: fewer rectangles to send.
    return region & within;
}

void ContentShape::update()
{
    m_pending = false;
    if (!m_window)
        return;
    const WId id = m_window->internalWinId();
    if (!shapes()) {
        if (m_shaped && m_shaped == id)
            X11WindowShape::clear(id);
        m_shaped = 0;
        m_region = {};
        return;
    }
    const std::optional<QImage> drawn = windowImage(m_window);
    if (!drawn || !id)
        return;
    m_region = contentRegion(*drawn, drawn->rect());
    m_shaped = id;
    X11WindowShape::set(id, m_region);
}

void ContentShape::traced(const QImage &drawn, const QPoint &origin, const QRegion &region)
{
    if (!m_window || !shapes())
        return;
    const WId id = m_window->internalWinId();
    // A new native window is shaped whole first.
    if (!id || id != m_shaped) {
        updateSoon();
        return;
    }
    const qreal dpr = drawn.devicePixelRatio();
    const QRegion changed = inPixels(region, dpr);
    const QPoint offset(qFloor(origin.x() * dpr), qFloor(origin.y() * dpr));
    QRegion now;
    for (const QRect &r : changed)
        now += contentRegion(drawn, r.translated(-offset));
    now.translate(offset);
    now &= changed;
    const QRegion was = m_region & changed;
    X11WindowShape::change(id, was - now, now - was);
    m_region -= changed;
    m_region += now;
}

void ContentShape::updateSoon()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &ContentShape::update);
}

bool ContentShape::eventFilter(QObject *watched, QEvent *event)
{
    // After the window has laid out and drawn its new size, once for a burst.
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        updateSoon();
    return QObject::eventFilter(watched, event);
}
