#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

// Style-mask bits of the transparent windows, with the values stored
// window descriptions use.
namespace WindowStyleMask {
inline constexpr int borderless = 0x0;
inline constexpr int titled = 0x1;
inline constexpr int closable = 0x2;
inline constexpr int miniaturizable = 0x4;
inline constexpr int resizable = 0x8;
inline constexpr int fullSizeContentView = 0x8000;
} // namespace WindowStyleMask

// A top-level window without any frame of its own: clear, not opaque, without
// a window shadow, so the views inside give it its shape. It is never
// resizable. When it is movable by its background, a press on any part that
// no child takes drags the window: through the window manager where it offers
// that, by hand otherwise.
class TransparentWindowBase : public QWidget
{
    Q_OBJECT
public:
    int styleMask() const { return m_styleMask; }
    bool isMovableByWindowBackground() const { return m_movable; }
    bool isTitleHidden() const { return m_titleHidden; }
    bool isResizable() const { return false; }
    bool isOpaque() const { return false; }
    bool hasShadow() const { return false; }

    // Escape closes the window when nothing inside took the key.
    bool closesOnEscape() const { return m_closesOnEscape; }
    void setClosesOnEscape(bool closes) { m_closesOnEscape = closes; }

    // Marks the button that Return presses in whatever window it is in, when
    // nothing inside took the key and no push button has the focus (that one
    // is pressed then): a QAbstractButton, or a widget with a click() slot.
    // Of several marked buttons the first one the user can see is pressed.
    static void setDefaultButton(QWidget *button, bool isDefault = true);
    static bool isDefaultButton(const QWidget *button);
    // Presses the first default button of within that the user sees and
    // can press; false when there is none.
    static bool pressDefaultButton(QWidget *within);

protected:
    TransparentWindowBase(const QRect &contentRect, int styleMask, bool movable, bool titleHidden, QWidget *parent);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Opens with the keyboard on the window itself, not on a control Qt
    // would pick for it: no control shows the focus, and Space presses
    // nothing, until the user tabs to one.
    void showEvent(QShowEvent *event) override;
    // Passes over the stops that cannot be seen, as over hidden ones.
    bool focusNextPrevChild(bool next) override;

private:
    int m_styleMask;
    bool m_movable;
    bool m_titleHidden;
    bool m_closesOnEscape = false;
    bool m_dragging = false;
    QPoint m_pressGlobal;
    QPoint m_pressWindowPos;
};
