/*
 * Paints a radio button's glyph and label itself, leaving the checked state and the clicks to
 * QRadioButton. imageFrame places the glyph, and paintEvent sets the label to its right.
 */
#include "ui/buttons/TPRadioButton.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/TPRadioButtonCell.h"
#include "ui/theme/TPInterfaceColors.h"

#include <QPainter>

TPRadioButton::TPRadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    setFont(ButtonSupport::systemFont(13));
    using namespace InterfaceColorNotification;
    // The button stores no colours of its own, so a repaint is enough when they change.
    ButtonSupport::observe(this, radioButtonBorder, [this] { update(); });
    ButtonSupport::observe(this, radioButtonSelection, [this] { update(); });
}

QColor TPRadioButton::color() const
{
    return TPRadioButtonCell::color();
}

QColor TPRadioButton::checkColor() const
{
    return TPRadioButtonCell::checkColor();
}

QRectF TPRadioButton::imageFrame() const
{
    // At least 1 px stays free above and below: height 20 gives a side of 16 at y = 2, height 12 a
    // side of 10 at y = 1.
    const qreal side = std::min<qreal>(height() - 2, 16);
    return QRectF(1, (height() - side) / 2, side, side);
}

QSize TPRadioButton::sizeHint() const
{
    // 22 is where paintEvent starts the label beside a full-size glyph: 1 + 16 + 5.
    return {22 + fontMetrics().horizontalAdvance(text()), 20};
}

void TPRadioButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF glyph = imageFrame();
    TPRadioButtonCell::drawImage(p, glyph, isChecked() ? 1 : 0, isEnabled());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(QRectF(glyph.right() + 5, 0, width() - glyph.right() - 5, height()),
               Qt::AlignLeft | Qt::AlignVCenter, text());
}
