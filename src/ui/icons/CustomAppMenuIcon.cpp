/*
 * Paints one of nine glyphs, filling the widget's rectangle as far as its aspect allows. The
 * setters only store their value and ask for a repaint; paintEvent later picks the drawing
 * function from the table and runs the colour through Ink.
 */
#include "ui/icons/CustomAppMenuIcon.h"

#include "ui/icons/MenuIconsDrawKit.h"
#include "ui/theme/Ink.h"

#include <QPainter>

#include <array>

namespace {

using Draw = void (*)(QPainter &, const QRectF &, MenuIconsDrawKit::ResizingBehavior, const QColor &);

// Indexed by type.
constexpr std::array<Draw, 9> glyphs{
    &MenuIconsDrawKit::drawPreferencesIcon,   &MenuIconsDrawKit::drawCenterClockIcon,
    &MenuIconsDrawKit::drawCarouselIcon,      &MenuIconsDrawKit::drawArrangeLayersIcon,
    &MenuIconsDrawKit::drawExitIcon,          &MenuIconsDrawKit::drawPowerIcon,
    &MenuIconsDrawKit::drawLockedIcon,        &MenuIconsDrawKit::drawUnlockedIcon,
    &MenuIconsDrawKit::drawStarIcon,
};

} // namespace

CustomAppMenuIcon::CustomAppMenuIcon(QWidget *parent) : QWidget(parent) {}

void CustomAppMenuIcon::setIconColor(const QColor &color)
{
    m_iconColor = color;
    update();
}

void CustomAppMenuIcon::setType(int type)
{
    // Stored unchecked, so type() gives back even a value with no glyph.
    m_type = type;
    update();
}

void CustomAppMenuIcon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF frame(rect());
    p.setClipRect(frame);
    // The range is tested before the cast, as -1 would turn into a huge index; -1 and 9 both take
    // entry 0.
    const Draw draw = m_type >= 0 && m_type < int(glyphs.size()) ? glyphs[size_t(m_type)] : glyphs[0];
    // An icon is a mark on the ground its window names.
    draw(p, frame, MenuIconsDrawKit::ResizingBehavior::AspectFit, Ink::of(this, m_iconColor, Ink::Kind::Mark));
}
