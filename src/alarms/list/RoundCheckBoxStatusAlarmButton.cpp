/*
 * Replaces the glyph of the base check box, whose paintEvent calls drawImage. The ink of the ring
 * and border is worked out from systemDarkGray() at each paint, so no result is kept from an
 * earlier style or enabled state.
 */
#include "alarms/list/RoundCheckBoxStatusAlarmButton.h"

#include "ui/theme/Ink.h"

#include "ui/theme/InterfaceColors.h"

RoundCheckBoxStatusAlarmButton::RoundCheckBoxStatusAlarmButton(QWidget *parent)
    : RoundCheckBoxAlarmButton(parent)
{
    // Keeps color() in step with the grey that drawImage starts from.
    m_color = systemDarkGray();
}

QColor RoundCheckBoxStatusAlarmButton::systemDarkGray()
{
    return QColor::fromRgbF(0.333f, 0.333f, 0.333f, 1.0f);
}

void RoundCheckBoxStatusAlarmButton::drawImage(QPainter &p, const QRectF &frame)
{
    // The ring reads on the popover's ground as a mark must, in either state.
    const QColor base = Ink::of(this, systemDarkGray(), Ink::Kind::Mark,
                                isEnabled() ? Ink::State::Normal : Ink::State::SwitchedOff);
    const QColor faded = base;
    if (checkState() == Qt::Unchecked)
        drawRing(p, frame, base);
    else if (checkState() == Qt::Checked)
        drawFilledBox(p, frame, isEnabled() ? InterfaceColors::checkRadioButtonMarkColor() : faded, base);
}
