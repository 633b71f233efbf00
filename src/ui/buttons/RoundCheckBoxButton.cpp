/*
 * Draws a check box as RoundCheckBoxCell's glyph with a label beside it, while QCheckBox keeps the
 * state and does the toggling. The two colour observers only request a repaint, because the cell
 * reads its colours each time it draws.
 */
#include "ui/buttons/RoundCheckBoxButton.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/RoundCheckBoxCell.h"
#include "ui/theme/InterfaceColors.h"

#include <QFontMetrics>
#include <QPainter>

RoundCheckBoxButton::RoundCheckBoxButton(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
    setFont(ButtonSupport::systemFont(13));
    using namespace InterfaceColorNotification;
    ButtonSupport::observe(this, checkBoxBorder, [this] { update(); });
    ButtonSupport::observe(this, checkBoxMark, [this] { update(); });
    setFocusPolicy(Qt::TabFocus);
}

QRectF RoundCheckBoxButton::imageFrame() const
{
    // The margin of 1 above and below shrinks the glyph in low buttons: height 14 gives a side of
    // 12, while 18 and more give 16.
    const qreal side = std::min<qreal>(height() - 2, 16);
    return QRectF(1, (height() - side) / 2, side, side);
}

QSize RoundCheckBoxButton::sizeHint() const
{
    // 22 is the margin of 1, the glyph's 16 and the gap of 5 used in paintEvent(); change them
    // together.
    return {22 + fontMetrics().horizontalAdvance(text()), 20};
}

void RoundCheckBoxButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The cell takes the state as a number: 1 checked, 0 unchecked, -1 partially checked.
    const int state = checkState() == Qt::Checked ? 1 : checkState() == Qt::Unchecked ? 0 : -1;
    const QRectF glyph = imageFrame();
    RoundCheckBoxCell::drawImage(p, glyph, state, isEnabled(), ButtonSupport::groundUnder(this));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(QRectF(glyph.right() + 5, 0, width() - glyph.right() - 5, height()),
               Qt::AlignLeft | Qt::AlignVCenter, text());
    FocusMark::drawIfFocused(p, this, 4);
}
