/*
 * Paints a radio button through RadioButtonCell with its label beside the glyph, and hands Tab
 * focus on to the checked radio of the same group. Checked state and exclusivity stay with
 * QRadioButton. The cell looks up its colours at each paint, so the colour observers need only ask
 * for a repaint.
 */
#include "ui/buttons/RadioButton.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/RadioButtonCell.h"
#include "ui/theme/InterfaceColors.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QPainter>

RadioButton::RadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    setFont(ButtonSupport::systemFont(13));
    using namespace InterfaceColorNotification;
    ButtonSupport::observe(this, radioButtonBorder, [this] { update(); });
    ButtonSupport::observe(this, radioButtonSelection, [this] { update(); });
    setFocusPolicy(Qt::TabFocus);
}

// The radio of button's group that is checked, when another than button is.
static QAbstractButton *otherCheckedRadio(const QAbstractButton *button)
{
    // An exclusive button group decides who belongs together. Failing that, auto-exclusive
    // siblings under the same parent count, except those that are in a group of their own.
    QList<QAbstractButton *> group;
    if (button->group() && button->group()->exclusive())
        group = button->group()->buttons();
    else if (button->autoExclusive() && button->parentWidget())
        for (QAbstractButton *b : button->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
            if (b->autoExclusive() && !b->group())
                group << b;
    // A hidden or disabled radio cannot take the focus, so it is passed over and the focus stays
    // where it arrived.
    for (QAbstractButton *b : group)
        if (b != button && b->isCheckable() && b->isChecked() && b->isVisible() && b->isEnabled())
            return b;
    return nullptr;
}

void RadioButton::focusInEvent(QFocusEvent *event)
{
    if ((event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) && !isChecked()) {
        if (QAbstractButton *checked = otherCheckedRadio(this)) {
            // The reason is passed on unchanged. A RadioButton that receives it is checked and so
            // fails the condition above, which keeps the focus from bouncing back.
            checked->setFocus(event->reason());
            return;
        }
    }
    QRadioButton::focusInEvent(event);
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
    // Height 20 gives a side of 16 with its top at 2; height 12 gives a side of 10 with its top at
    // 1.
    const qreal side = std::min<qreal>(height() - 2, 16);
    return QRectF(1, (height() - side) / 2, side, side);
}

QSize RadioButton::sizeHint() const
{
    // 22 is the left margin of 1, the full glyph side of 16 and the gap of 5 before the text; it
    // must follow imageFrame() and paintEvent().
    return {22 + fontMetrics().horizontalAdvance(text()), 20};
}

void RadioButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF glyph = imageFrame();
    RadioButtonCell::drawImage(p, glyph, isChecked() ? 1 : 0, isEnabled(), ButtonSupport::groundUnder(this));
    // An enabled button uses the Active colours even in an inactive window, so its label does not
    // change when the window loses focus.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(QRectF(glyph.right() + 5, 0, width() - glyph.right() - 5, height()),
               Qt::AlignLeft | Qt::AlignVCenter, text());
    FocusMark::drawIfFocused(p, this, 4);
}
