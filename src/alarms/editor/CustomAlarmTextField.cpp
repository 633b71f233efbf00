#include "alarms/editor/CustomAlarmTextField.h"

#include "core/ColorHelpers.h"
#include "ui/buttons/FocusMark.h"
#include "ui/theme/Ink.h"

#include <QEvent>
#include <QPainter>

CustomAlarmTextField::CustomAlarmTextField(QWidget *parent) : QLineEdit(parent)
{
    // Room for the focus ring between the frame and the text.
    setTextMargins(2, 0, 2, 0);
    applyCursorColor();
}

void CustomAlarmTextField::applyCursorColor()
{
    // Qt has no cursor colour of its own: the line edit draws the cursor
    // with the text colour, in every state the field can be focused in.
    // White text needs a dark field under it: a faint veil over the panel.
    // Both inks read on the veil over the ground the editor names, the hint
    // as a placeholder.
    const QColor field = composedOver(fieldColor(), Ink::groundUnder(this));
    const QColor text = Ink::on(field, cursorColor());
    const QColor hint = Ink::on(field, QColor(255, 255, 255, 110), Ink::Kind::Text, Ink::State::Placeholder);
    QPalette pal = palette();
    if (pal.color(QPalette::Active, QPalette::Text) == text && pal.color(QPalette::Inactive, QPalette::Text) == text
        && pal.color(QPalette::Base) == fieldColor() && pal.color(QPalette::PlaceholderText) == hint)
        return;
    pal.setColor(QPalette::Active, QPalette::Text, text);
    pal.setColor(QPalette::Inactive, QPalette::Text, text);
    pal.setColor(QPalette::Base, fieldColor());
    pal.setColor(QPalette::PlaceholderText, hint);
    setPalette(pal);
}

void CustomAlarmTextField::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    // A palette handed down by a parent or a style must not take the white away.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::ParentChange)
        applyCursorColor();
}

void CustomAlarmTextField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    // Within the frame, on the field's veil: it reads there whatever colour
    // the frame takes.
    QPainter p(this);
    FocusMark::drawIfFocused(p, this, 3, QRectF(rect()).adjusted(1, 1, -1, -1),
                             {composedOver(fieldColor(), Ink::groundUnder(this)), QColor()});
}
