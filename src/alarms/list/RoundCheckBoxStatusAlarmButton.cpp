#include "alarms/list/RoundCheckBoxStatusAlarmButton.h"

#include "ui/theme/InterfaceColors.h"

RoundCheckBoxStatusAlarmButton::RoundCheckBoxStatusAlarmButton(QWidget *parent)
    : RoundCheckBoxAlarmButton(parent)
{
    m_color = systemDarkGray();
}

QColor RoundCheckBoxStatusAlarmButton::systemDarkGray()
{
    return QColor::fromRgbF(0.333f, 0.333f, 0.333f, 1.0f);
}

void RoundCheckBoxStatusAlarmButton::drawImage(QPainter &p, const QRectF &frame)
{
    QColor faded = systemDarkGray();
    faded.setAlphaF(0.3f);
    const QColor base = isEnabled() ? systemDarkGray() : faded;
    if (checkState() == Qt::Unchecked)
        drawRing(p, frame, base);
    else if (checkState() == Qt::Checked)
        drawFilledBox(p, frame, isEnabled() ? InterfaceColors::checkRadioButtonMarkColor() : faded,
                      systemDarkGray());
}
