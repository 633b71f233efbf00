#include "ui/buttons/RadioButton.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/RadioButtonCell.h"
#include "ui/theme/InterfaceColors.h"

#include <QPainter>

RadioButton::RadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    setFont(ButtonSupport::systemFont(13));
    using namespace InterfaceColorNotification;
    ButtonSupport::observe(this, radioButtonBorder, [this] { update(); });
    ButtonSupport::observe(this, radioButtonSelection, [this] { update(); });
    setFocusPolicy(Qt::TabFocus);
}

QColor RadioButton::color() const
{
    return RadioButtonCell::color();
}

QColor RadioButton::checkColor() const
{
    return RadioButtonCell::checkColor();
}

QRectF RadioButton::imageFrame() const
{
    const qreal side = std::min<qreal>(height() - 2, 16);
    return QRectF(1, (height() - side) / 2, side, side);
}

QSize RadioButton::sizeHint() const
{
    return {22 + fontMetrics().horizontalAdvance(text()), 20};
}

void RadioButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF glyph = imageFrame();
    RadioButtonCell::drawImage(p, glyph, isChecked() ? 1 : 0, isEnabled(), ButtonSupport::groundUnder(this));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(QRectF(glyph.right() + 5, 0, width() - glyph.right() - 5, height()),
               Qt::AlignLeft | Qt::AlignVCenter, text());
    FocusMark::drawIfFocused(p, this, 4);
}
