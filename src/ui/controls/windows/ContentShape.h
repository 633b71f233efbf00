#pragma once

#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QtGui/qwindowdefs.h>

#include <functional>

class QImage;
class QWidget;
class QWindow;
class SelectionOwnerWatcher;
class WallpaperBackdrop;

// Shapes a borderless window to what it draws while no compositor runs on
// X11 (through the X Shape extension, as X's own round clocks do): without
// one a translucent window shows black wherever it draws nothing. Once a
// compositor starts the window is whole again and its translucency does the
// work. It follows the window's size and showing; a change of what the
// window draws is told with update(), or frame by frame with traced().
// A window that paints the wallpaper beneath it (a backdrop) is instead cut
// to a fixed area while the backdrop is there: once a size, not a frame.
// Under a compositor that area alone takes the pointer.
class ContentShape : public QObject
{
    Q_OBJECT
public:
    // Follows `window` for as long as both live.
    explicit ContentShape(QWidget *window);

    // Shapes the window anew, or makes it whole while a compositor runs.
    void update();
    // The same once the events in hand have been handled (a redraw that
    // several parts follow).
    void updateSoon();
    // While held (the steps of a resize), the shape stays as it is: every
    // look at the window's size or drawing waits, and the window is shaped
    // once, whole, when the hold ends.
    void hold(bool held);

    // While `backdrop` paints the wallpaper, the window is cut to the
    // `area` (window pixels) of its pixel size, and not to what it draws;
    // while a compositor runs, the area is where the window takes the
    // pointer. It is asked again at each update(), never at a frame.
    void useBackdrop(WallpaperBackdrop *backdrop, std::function<QRegion(const QSize &)> area);

    // The wallpaper beneath the whole window (its device pixels) while the
    // window is cut to its area over it; else none.
    const QImage *backdrop() const;

    // True while the window is cut to what it draws.
    bool shapes() const;
    // The window drew `region` (window coordinates) anew, as it is in
    // `drawn`, a picture over nothing at the window's pixel ratio whose
    // top left corner is the window's `origin`: the shape changes there
    // alone, and the requests it sends reach the server before the frame.
    void traced(const QImage &drawn, const QPoint &origin, const QRegion &region);

    // The pixels of `image` within `area` (both in its own pixels) drawn
    // with more than a tenth of full cover: the faint ones belong to the
    // face too (dimmed texts, translucent fills, antialiased edges).
    static QRegion contentRegion(const QImage &image, const QRect &area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool overBackdrop() const;
    QSize pixelSize() const;
    // Under a compositor the area alone takes the pointer; elsewhere the
    // window's shape does.
    void followInput(WId id);
    // The window manager copies a window's shapes onto its frame when it
    // takes the window in and at each change it is told of after that; a
    // shape set before (a busy manager, a window made anew as a compositor
    // comes or goes) left the frame whole, taking the pointer all over.
    // Once the window shows on the screen, its shapes are set again.
    void reshapeOnScreen();

    QPointer<QWidget> m_window;
    SelectionOwnerWatcher *m_compositor;
    QPointer<WallpaperBackdrop> m_backdrop;
    std::function<QRegion(const QSize &)> m_area;
    // Asked once: every frame looks.
    const bool m_canShape;
    // The native window the shape was given to, and the shape it has now.
    WId m_shaped = 0;
    QRegion m_region;
    // The same for the part that takes the pointer.
    WId m_inputShaped = 0;
    QRegion m_input;
    bool m_pending = false;
    bool m_drawing = false;
    bool m_held = false;
    // Something asked for an update while held.
    bool m_missed = false;
    // The window's platform window, watched for its exposure, and the native
    // window whose shapes were set again since it was last shown.
    QPointer<QWindow> m_handle;
    WId m_reshapedOnScreen = 0;
};
