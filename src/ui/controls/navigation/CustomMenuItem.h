#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <functional>

class QPropertyAnimation;

// One row of the status-bar menu panel. It sends its action the moment the
// button goes down (there is no pressed look and the release is ignored), and
// while the pointer is over it the row slides hoverWidth to the right on its
// active background. Every slide re-checks the pointer 0.3 s later, so a row
// the pointer left while it moved still comes back, and one that slid under a
// still pointer stays lit. Its labels and glyphs never take the pointer.
//
// The keyboard drives the rows of a panel as a menu: a row is a Tab stop,
// the arrows move between the rows, Return, Enter and Space act as the press
// does. The row with the keyboard focus is lit and slid as under the pointer,
// inside the focus mark.
//
// Place rows by geometry, not in a layout: the slide moves the row itself and
// a layout pass would put it back while the row still counts itself slid.
class CustomMenuItem : public QWidget
{
    Q_OBJECT
public:
    // The bar at the left edge is this wide whatever hoverWidth is.
    static constexpr qreal barWidth = 4.0;
    static constexpr int recheckDelayMsec = 300;
    static constexpr int slideDurationMsec = 250;

    // Where the pointer is, in global coordinates; tests replace it. An empty
    // function restores the real cursor.
    using PointerSource = std::function<QPoint()>;
    static void setPointerSource(PointerSource source);

    explicit CustomMenuItem(QWidget *parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &c);
    QColor activeColor() const { return m_activeColor; }
    void setActiveColor(const QColor &c);
    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor &c);
    qreal hoverWidth() const { return m_hoverWidth; }
    void setHoverWidth(qreal w) { m_hoverWidth = w; }
    bool didMoveToRight() const { return m_didMoveToRight; }
    bool isHover() const { return m_isHover; }
    // Under the pointer or holding the keyboard focus.
    bool isHighlighted() const;

    // What fills the row now: activeColor while slid, else backgroundColor.
    QColor currentBackgroundColor() const;
    // Where the row rests once the running slide (if any) has ended.
    QPoint slideTarget() const;

    // Reads the pointer and sends the row entered or exited by it; nothing
    // while the row is not shown.
    void updateInterface();
    // The same check, run whenever the row is shown or moved from outside.
    void updateTrackingAreas();

signals:
    // On every left-button press; sender() is the row.
    void triggered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    void mouseEntered();
    void mouseExited();
    void hoverChanged();
    void slideTo(QPoint target);

    QColor m_backgroundColor = Qt::white;
    QColor m_activeColor = QColor::fromRgbF(0.961f, 0.961f, 0.961f);
    QColor m_hoverColor = QColor::fromRgbF(0.0f, 1.0f, 0.0f);
    qreal m_hoverWidth = 4.0;
    bool m_didMoveToRight = false;
    bool m_isHover = false;
    // The focus came by a key or from the menu, not by the window picking its
    // first stop on activation: only then is the row lit for the keyboard.
    bool m_keyboardLit = false;
    // The slide's own moves are not outside moves and trigger no re-check.
    bool m_sliding = false;
    // The whole pixels of the slide out; the slide back undoes exactly these,
    // even when hoverWidth changed in between.
    int m_slidDx = 0;
    QPropertyAnimation *m_slide;
};
