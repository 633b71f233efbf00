#pragma once

#include <QColor>
#include <QWidget>

// The glyph of a principal-menu item. Its item writes the state before every
// redraw; the setters only store. The glyph shows in the highlight colour
// while selected or hovered and casts its shadow only while selected. The
// glyph sits inside the widget with a margin on every side, because the
// shadow reaches past the glyph and a child widget cannot paint outside
// itself.
class PrincipalMenuIcon : public QWidget
{
    Q_OBJECT
public:
    // Room left around the glyph for its shadow.
    static constexpr int glyphMargin = 10;

    explicit PrincipalMenuIcon(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &color) { m_shadowColor = color; }
    QColor selectedColor() const { return m_selectedColor; }
    void setSelectedColor(const QColor &color) { m_selectedColor = color; }
    bool isHover() const { return m_isHover; }
    void setIsHover(bool hover) { m_isHover = hover; }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected) { m_isSelected = selected; }

    // What the next paint draws with.
    QColor fillColor() const { return m_isSelected || m_isHover ? m_selectedColor : m_color; }
    bool hasShadow() const { return m_isSelected; }
    // Where the glyph goes, in widget coordinates.
    QRectF glyphRect() const;
    // The glow a selected glyph casts: its shadow colour, soft enough that
    // the glyph stands out from it.
    QColor glowColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

    // Draws the glyph into `frame` (widget coordinates, y down).
    virtual void drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow) = 0;

    // The signature of the kits that draw a 71 by 71 canvas at the painter's
    // origin.
    using CanvasGlyph = void (*)(QPainter &, const QColor &color, const QColor &shadowColor, bool hasShadow);
    // Moves and scales the painter so that such a canvas fills `frame`, then
    // draws. Not clipped to `frame`: the shadow reaches past it.
    void drawCanvasGlyph(QPainter &painter, const QRectF &frame, CanvasGlyph glyph, const QColor &fill,
                         bool hasShadow) const;

private:
    QColor m_color = Qt::white;
    QColor m_shadowColor = QColor::fromRgbF(0.043f, 0.694f, 0.918f, 1.0f);
    QColor m_selectedColor = QColor::fromRgbF(0.043f, 0.694f, 0.918f, 1.0f);
    bool m_isHover = false;
    bool m_isSelected = false;
};
