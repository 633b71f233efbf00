#include "ui/controls/windows/WallpaperBackdrop.h"

#include "core/DevicePixels.h"
#include "platform/RootWallpaper.h"
#include "platform/SelectionOwnerWatcher.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

WallpaperBackdrop::WallpaperBackdrop(QWidget *window)
    : QObject(window), m_window(window), m_compositor(new SelectionOwnerWatcher("_NET_WM_CM_S", this)),
      m_settle(new QTimer(this))
{
    m_settle->setSingleShot(true);
    m_settle->setInterval(settleMs);
    connect(m_settle, &QTimer::timeout, this, [this] {
        // What lies beneath now is the piece kept in place, not one read there.
        m_readFrom = {};
        read();
    });
    connect(m_compositor, &SelectionOwnerWatcher::ownedChanged, this, [this] { read(); });
    connect(&RootWallpaper::shared(), &RootWallpaper::changed, this, [this] {
        m_readFrom = {};
        read();
    });
    window->installEventFilter(this);
    read();
}

bool WallpaperBackdrop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        // The root's own background tells no one when it changes: a window
        // shown again reads it anew.
        if (event->type() == QEvent::Show)
            m_readFrom = {};
        read(event->type() == QEvent::Show ? When::Now : When::Settled);
    }
    return QObject::eventFilter(watched, event);
}

void WallpaperBackdrop::read(When when)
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
    } else if (from == m_readFrom) {
        return;
    } else if (when == When::Settled && was && m_window->isVisible()
               && (from.size() != m_readFrom.size() || m_settle->isActive())) {
        // A screenful read at every step of a resize kept the program busy
        // for as long as the steps came (and so did a copy of the old piece
        // laid in its place). Until the steps settle the window shows the
        // piece it has; a move on its own is read at once, before the frame
        // at the new place is drawn, so a drag shows the wallpaper it moves
        // over, not the piece it left.
        m_settle->start();
        m_readFrom = from;
        return;
    } else {
        m_settle->stop();
        // Where the desktop publishes no wallpaper, what the root shows
        // itself: the desktop as a window's shape would let it through,
        // without a shape that follows every frame.
        const RootWallpaper &wallpaper = RootWallpaper::shared();
        m_piece = wallpaper.isPublished() ? wallpaper.piece(from) : wallpaper.background(from);
        m_readFrom = m_piece.isNull() ? QRect() : from;
        ++m_reads;
    }
    m_piece.setDevicePixelRatio(m_window->devicePixelRatioF());
    if (was != isActive())
        emit activeChanged(isActive());
    m_window->update();
}
