#pragma once

#include <QAbstractScrollArea>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>

// Keeps a window drawn at a fixed size whole on the screen it opens on. Where
// that size fits the screen's usable area, the window takes it and nothing
// changes; where it does not (a small laptop screen, a large scale), the
// window takes what the screen has and its content scrolls within it,
// following the keyboard's focus so that a control Tab reaches is in sight.
// The area lies between the window and its content: panels laid over the
// content (sheets) go on its viewport, which is what the user sees of it.
class ScreenFittingArea : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // Puts `content` into `window` (which holds nothing else) at the design
    // size and fits the window to the screen it stands on, now and each time
    // it shows.
    static ScreenFittingArea *install(QWidget *window, QWidget *content, const QSize &designSize);
    // The area `content` lies in, if any.
    static ScreenFittingArea *around(const QWidget *content);

    // Where a window of the design size that would stand at `wanted` stands
    // on a screen whose usable area is `available`: wholly within it, moved
    // in as little as it takes; as large as the design where that fits, else
    // as large as the area, a scroll bar's room (`barExtent`) added across a
    // side that scrolls where the area has it.
    static QRect fittedFrame(const QSize &design, const QPoint &wanted, const QRect &available, int barExtent);
    // The same for a window that never scrolls: moved wholly within the
    // area where it fits, its top left kept in it where it does not.
    static QRect placedWithin(const QRect &frame, const QRect &available);
    // The usable area of the screen a frame stands on most (the primary
    // screen's when it stands on none).
    static QRect availableAround(const QRect &frame);
    // The room the window manager's frame takes round a window: its title
    // bar and borders. None while it has no frame, or has not said yet.
    static QMargins frameAround(const QWidget *window);
    // Sizes and places a window whose content scrolls by itself, so that
    // any size down to its minimum will do: centred on the usable area of
    // the screen it stands on and wholly within it, its frame included; at
    // `size` where that fits, else as large as the area.
    static void centreFitted(QWidget *window, const QSize &size);

    QWidget *content() const { return m_content; }
    QSize designSize() const { return m_design; }
    // Whether the content is larger than what shows of it now.
    bool scrolls() const;
    // Fits the window to the screen it stands on now.
    void fitToScreen();
    // Scrolls as little as it takes to bring `widget` (in the content) into
    // sight, with a margin round it.
    void bringIntoSight(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ScreenFittingArea(QWidget *window, QWidget *content, const QSize &designSize);
    void updateRanges();
    void placeContent();
    void applyStyle();

    QPointer<QWidget> m_content;
    QSize m_design;
};
