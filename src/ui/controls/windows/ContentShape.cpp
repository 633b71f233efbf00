#include "ui/controls/windows/ContentShape.h"

#include "core/DevicePixels.h"
#include "platform/SelectionOwnerWatcher.h"
#include "platform/X11WindowShape.h"
#include "platform/X11WindowState.h"
#include "storage/WindowSnapshot.h"
#include "ui/controls/windows/WallpaperBackdrop.h"

#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <utility>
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
        pixels += DevicePixels::of(r, dpr);
    return pixels;
}
} // namespace

ContentShape::ContentShape(QWidget *window)
    : QObject(window), m_window(window), m_compositor(new SelectionOwnerWatcher("_NET_WM_CM_S", this)),
      m_canShape(X11WindowShape::available())
{
    connect(m_compositor, &SelectionOwnerWatcher::ownedChanged, this, &ContentShape::update);
    window->installEventFilter(this);
}

void ContentShape::useBackdrop(WallpaperBackdrop *backdrop, std::function<QRegion(const QSize &)> area)
{
    m_backdrop = backdrop;
    m_area = std::move(area);
    connect(backdrop, &WallpaperBackdrop::activeChanged, this, &ContentShape::update);
    update();
}

bool ContentShape::overBackdrop() const
{
    return m_canShape && m_backdrop && m_backdrop->isActive() && m_area;
}

const QImage *ContentShape::backdrop() const
{
    return overBackdrop() && !m_compositor->isOwned() ? &m_backdrop->piece() : nullptr;
}

bool ContentShape::shapes() const
{
    return m_canShape && !m_compositor->isOwned() && !overBackdrop();
}

QRegion ContentShape::contentRegion(const QImage &image, const QRect &area)
{
    const QRect within = area.intersected(image.rect());
    if (within.isEmpty())
        return {};
    const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // One rectangle a run of a row, y-x banded as a region is built from; a
    // row whose runs are those of the band above joins that band, so a
    // block of rows goes to the server as one rectangle.
    std::vector<QRect> rects;
    std::size_t bandStart = 0;
    std::vector<QRect> row;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        row.clear();
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = within.left(); x <= within.right();) {
            if (qAlpha(line[x]) < contentShapeAlphaThreshold) {
                ++x;
                continue;
            }
            const int start = x;
            while (x <= within.right() && qAlpha(line[x]) >= contentShapeAlphaThreshold)
                ++x;
            row.emplace_back(start, y, x - start, 1);
        }
        const bool same = !row.empty() && rects.size() - bandStart == row.size()
                          && rects[bandStart].bottom() == y - 1
                          && std::equal(row.begin(), row.end(), rects.begin() + std::ptrdiff_t(bandStart),
                                        [](const QRect &a, const QRect &b) {
                                            return a.left() == b.left() && a.width() == b.width();
                                        });
        if (same) {
            for (std::size_t i = bandStart; i < rects.size(); ++i)
                rects[i].setBottom(y);
        } else if (!row.empty()) {
            bandStart = rects.size();
            rects.insert(rects.end(), row.begin(), row.end());
        }
    }
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

QSize ContentShape::pixelSize() const
{
    const qreal dpr = m_window->devicePixelRatioF();
    return {qCeil(m_window->width() * dpr), qCeil(m_window->height() * dpr)};
}

void ContentShape::followInput(WId id)
{
    if (!(m_canShape && m_area && m_compositor->isOwned())) {
        if (m_inputShaped && m_inputShaped == id)
            X11WindowShape::clearInput(id);
        m_inputShaped = 0;
        m_input = {};
        return;
    }
    const QRegion area = m_area(pixelSize());
    if (id && (id != m_inputShaped || area != m_input)) {
        m_input = area;
        m_inputShaped = id;
        X11WindowShape::setInput(id, m_input);
    }
}

void ContentShape::update()
{
    m_pending = false;
    if (!m_window)
        return;
    if (m_held) {
        m_missed = true;
        return;
    }
    const WId id = X11WindowState::currentNativeWindow(m_window);
    followInput(id);
    if (overBackdrop() && !m_compositor->isOwned()) {
        const QRegion area = m_area(pixelSize());
        // The same area on the same native window needs no request.
        if (id && (id != m_shaped || area != m_region)) {
            m_region = area;
            m_shaped = id;
            X11WindowShape::set(id, m_region);
        }
        return;
    }
    if (!shapes()) {
        if (m_shaped && m_shaped == id)
            X11WindowShape::clear(id);
        m_shaped = 0;
        m_region = {};
        return;
    }
    // The picture comes through the window's own painting, which must not
    // trace into a shape being made; a window left unshaped here is shaped
    // at its next frame.
    m_shaped = 0;
    m_drawing = true;
    const std::optional<QImage> drawn = windowImage(m_window);
    m_drawing = false;
    if (!drawn || !id)
        return;
    m_region = contentRegion(*drawn, drawn->rect());
    m_shaped = id;
    X11WindowShape::set(id, m_region);
}

void ContentShape::traced(const QImage &drawn, const QPoint &origin, const QRegion &region)
{
    if (!m_window || m_drawing || !shapes())
        return;
    if (m_held) {
        m_missed = true;
        return;
    }
    // A native window not shaped yet (new, or shown before it could be
    // drawn) is shaped whole first.
    const WId id = X11WindowState::currentNativeWindow(m_window);
    if (!id || id != m_shaped) {
        if (id)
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

void ContentShape::hold(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    if (!held && std::exchange(m_missed, false))
        update();
}

void ContentShape::reshapeOnScreen()
{
    const WId id = X11WindowState::currentNativeWindow(m_window);
    if (!id || id == m_reshapedOnScreen)
        return;
    m_reshapedOnScreen = id;
    if (m_inputShaped == id)
        X11WindowShape::setInput(id, m_input);
    if (m_shaped == id)
        X11WindowShape::set(id, m_region);
}

bool ContentShape::eventFilter(QObject *watched, QEvent *event)
{
    // After the window has laid out and drawn its new size, once for a burst.
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        updateSoon();
    if (watched == m_window && event->type() == QEvent::Show) {
        // A window shown anew is taken in by the manager anew.
        m_reshapedOnScreen = 0;
        if (QWindow *handle = m_window->windowHandle(); handle && handle != m_handle) {
            m_handle = handle;
            handle->installEventFilter(this);
        }
    }
    // The manager has taken the window in once it shows on the screen.
    if (watched == m_handle && event->type() == QEvent::Expose && m_handle->isExposed())
        reshapeOnScreen();
    return QObject::eventFilter(watched, event);
}
