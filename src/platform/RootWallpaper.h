#pragma once

#include <QImage>
#include <QObject>
#include <QRect>

#include <memory>

// The wallpaper a desktop publishes as a pixmap of the root window
// ("_XROOTPMAP_ID", or "ESETROOT_PMAP_ID" as older setters leave it), which
// pseudo-transparent desktop windows paint beneath them, and the root's own
// background where none is published. A new wallpaper comes as a change of
// either property, a new background of the root's own only where its setter
// changes "_XSETROOT_ID" too; they are read on a connection of our own:
// nothing wakes while they stay. Off X11 no wallpaper is published.
class RootWallpaper : public QObject
{
    Q_OBJECT
public:
    // The one the program's windows share, made on first use.
    static RootWallpaper &shared();
    ~RootWallpaper() override;

    bool isPublished() const;
    // The wallpaper under `screenRect` (screen pixels) as an opaque picture
    // of that size; what lies beyond the wallpaper is black. A null picture
    // when none is published or it cannot be read (its setter freed it).
    QImage piece(const QRect &screenRect) const;
    // What the server paints the root with where no window stands (a colour
    // or a tile set without publishing it, black when none was set) under
    // `screenRect`, whatever windows cover it, as an opaque picture of that
    // size. A null picture off X11 or on a server that cannot redirect a
    // window's drawing (no Composite extension).
    QImage background(const QRect &screenRect) const;

signals:
    void changed();

private:
    RootWallpaper();
    struct X11;
    void readEvents();
    void readPixmap();

    std::unique_ptr<X11> m_x;
};
