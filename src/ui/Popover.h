#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <optional>

// A transient panel shown under an anchor (a menu-bar item or a button): a
// frameless popup that closes on any click outside it, painted in its
// background colour inside a 1-pixel border. A hover popover takes neither
// the pointer nor the focus: whatever opened it goes on seeing the pointer
// (a popup's grab reads to the window below as the pointer leaving), and it
// is closed by whoever opened it.
class Popover : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { popup, hover };
    explicit Popover(const QString &name, QWidget *parent = nullptr, Kind kind = Kind::popup);

    Kind kind() const { return m_kind; }

    // Takes ownership of the content, replacing (and deleting) the previous one.
    void setContentViewController(QWidget *content);
    QWidget *contentViewController() const { return m_content; }

    void setContentSize(const QSize &size);
    QSize contentSize() const;

    void setBackgroundColor(const QColor &color);
    std::optional<QColor> backgroundColor() const;

    // Below the anchor (global coordinates), or above it when the screen has
    // no room below, kept on the anchor's screen.
    void showRelativeToRect(const QRect &anchor);
    // The same, kept inside `bounds` too (a window's area, global
    // coordinates) as far as the popover fits in it.
    void showRelativeToRect(const QRect &anchor, const QRect &bounds);
    bool isShown() const { return isVisible(); }

    // Where showRelativeToRect puts a popover of this size for the anchor
    // within the screen area.
    static QPoint placement(const QSize &size, const QRect &anchor, const QRect &screen);

    static constexpr int arrowGap = 4;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Sized to what the content shows now.
    void fitToContent();

    Kind m_kind;
    QPointer<QWidget> m_content;
    std::optional<QColor> m_background;
};
