#include "ui/controls/windows/WallpaperBackdrop.h"

#include "core/DevicePixels.h"
#include "platform/RootWallpaper.h"
#include "platform/SelectionOwnerWatcher.h"

#include <QEvent>
#include <QWidget>

WallpaperBackdrop::WallpaperBackdrop(QWidget *window)
    : QObject(window), m_window(window), m_compositor(new SelectionOwnerWatcher("_NET_WM_CM_S", this))
{
    connect(m_compositor, &SelectionOwnerWatcher::ownedChanged, this, &WallpaperBackdrop::read);
    connect(&RootWallpaper::shared(), &RootWallpaper::changed, this, [this] {
        m_readFrom = {};
        read();
    });
    window->installEventFilter(this);
    read();
}

bool WallpaperBackdrop::eventFilter(QObject *watched, QEvent *event)
{
    // At once, before the frame at the new place is drawn: a drag shows the
    // wallpaper it moves over, not the piece it left.
    if (watched == m_window
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        // The root's own background tells no one when it changes: a window
        // shown again reads it anew.
        if (event->type() == QEvent::Show)
            m_readFrom = {};
        read();
    }
    return QObject::eventFilter(watched, event);
}

void WallpaperBackdrop::read()
{
    if (!m_window)
        return;
    const bool was = isActive();
    QRect from;
    if (!m_compositor->isOwned()) {
        // The native window's place on the screen, in the server's pixels.
        const qreal dpr = m_window->devicePixelRatioF();
        from = DevicePixels::of(QRect(m_window->geometry().topLeft(), m_window->size()), dpr);
    }
    if (from.isEmpty()) {
        if (!was)
            return;
        m_piece = {};
        m_readFrom = {};
    } else if (from != m_readFrom) {
        // Where the desktop publishes no wallpaper, what the root shows
        // itself: the desktop as a window's shape would let it through,
        // without a shape that follows every frame.
        const RootWallpaper &wallpaper = RootWallpaper::shared();
        m_piece = wallpaper.isPublished() ? wallpaper.piece(from) : wallpaper.background(from);
        m_readFrom = m_piece.isNull() ? QRect() : from;
    } else {
        return;
    }
    m_piece.setDevicePixelRatio(m_window->devicePixelRatioF());
    if (was != isActive())
        emit activeChanged(isActive());
    m_window->update();
}
