#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;
class SelectionOwnerWatcher;

// The piece of the desktop's published wallpaper beneath a borderless
// window while no compositor runs on X11, or of the root's own background
// where none is published, for a window that paints it under what it draws
// and so looks as it does over a compositor (as every pseudo-transparent
// desktop window does; another window beneath it is not seen). The piece is
// read from the server only when the window moves, is shown, or the
// wallpaper changes, and once a resize settles: a burst of resizes (Ctrl
// and the wheel) reads once after its last step, not a screenful at each;
// meanwhile the window paints the piece it has. The window is repainted
// after each read.
class WallpaperBackdrop : public QObject
{
    Q_OBJECT
public:
    // Follows `window` (a top-level widget) for as long as both live.
    explicit WallpaperBackdrop(QWidget *window);

    // True while no compositor runs and the desktop beneath is read.
    bool isActive() const { return !m_piece.isNull(); }
    // The wallpaper under the whole window, in its device pixels (at its
    // pixel ratio), or while a resize settles the piece read before it;
    // null while inactive.
    const QImage &piece() const { return m_piece; }
    // Pieces read from the server so far.
    int reads() const { return m_reads; }

    // How long a resize must rest before the piece beneath is read.
    static constexpr int settleMs = 200;

signals:
    void activeChanged(bool active);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Reads the piece now; at once or only once resizes have settled.
    enum class When { Now, Settled };
    void read(When when = When::Now);

    QPointer<QWidget> m_window;
    SelectionOwnerWatcher *m_compositor;
    QImage m_piece;
    // Where the window stood, in screen pixels, when the piece was read or
    // a read was put off until a resize settles.
    QRect m_readFrom;
    QTimer *m_settle;
    int m_reads = 0;
};
