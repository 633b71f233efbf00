#include "alarms/editor/CustomAlarmTextField.h"

#include <QEvent>

CustomAlarmTextField::CustomAlarmTextField(QWidget *parent) : QLineEdit(parent)
{
    applyCursorColor();
}

void CustomAlarmTextField::applyCursorColor()
{
    // Qt has no cursor colour of its own: the line edit draws the cursor
    // with the text colour, in every state the field can be focused in.
    // White text needs a dark field under it: a faint veil over the panel.
    QPalette pal = palette();
    if (pal.color(QPalette::Active, QPalette::Text) == cursorColor()
        && pal.color(QPalette::Inactive, QPalette::Text) == cursorColor() && pal.color(QPalette::Base) == fieldColor())
        return;
    pal.setColor(QPalette::Active, QPalette::Text, cursorColor());
    pal.setColor(QPalette::Inactive, QPalette::Text, cursorColor());
    pal.setColor(QPalette::Base, fieldColor());
    pal.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 110));
    setPalette(pal);
}

void CustomAlarmTextField::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    // A palette handed down by a parent or a style must not take the white away.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        applyCursorColor();
}
