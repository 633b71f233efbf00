#pragma once

#include <QBitmap>
#include <QObject>
#include <QPointer>

class QWidget;
class SelectionOwnerWatcher;

// Shapes a borderless window to what it draws while no compositor runs on
// X11 (through the X Shape extension, as X's own round clocks do): without
// one a translucent window shows black wherever it draws nothing. Once a
// compositor starts the window is whole again and its translucency does the
// work. It follows the window's size and showing; a change of what the
// window draws is told with update().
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

    // The pixels of `window` that it draws at least half covered, over
    // nothing; empty for a window without size.
    static QBitmap contentMask(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool shapes() const;

    QPointer<QWidget> m_window;
    SelectionOwnerWatcher *m_compositor;
    bool m_shaped = false;
    bool m_pending = false;
};
