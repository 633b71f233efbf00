#include "alarms/list/StatusAlarmTableCellView.h"

#include "alarms/list/RoundCheckBoxStatusAlarmButton.h"
#include "core/ColorHelpers.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

StatusAlarmTableCellView::StatusAlarmTableCellView(QWidget *parent)
    : AlarmCellView(new RoundCheckBoxStatusAlarmButton, parent)
{
}

namespace {

// A mark that still reads where a switched-off row fades its picture.
QColor markThatReadsFaded(const QColor &ground, const QColor &preferred)
{
    for (double ratio = readableMarkContrast; ratio < 21; ratio += 0.25) {
        const QColor ink = Ink::on(ground, readableColor(preferred, ground, ratio), Ink::Kind::Mark);
        QColor faded = ink;
        faded.setAlphaF(float(AlarmCellView::switchedOffPictureAlpha));
        if (contrastRatio(composedOver(faded, ground), ground) >= readableMarkContrast + 0.05)
            return ink;
    }
    return Ink::strongestOn(ground);
}

} // namespace

AlarmCellView::Palette StatusAlarmTableCellView::statusPalette()
{
    // The popover's ground in the style in force; a lit row is that ground
    // a little towards the ink, and every ink reads on both.
    const QColor ground = InterfaceColors::worldClockPopoverBackgroundColor();
    QColor tint = Ink::strongestOn(ground);
    tint.setAlphaF(0.08f);
    const QColor lit = composedOver(tint, ground);
    const auto ink = [&](const QColor &preferred, Ink::Kind kind, Ink::State state = Ink::State::Normal) {
        return Ink::on(lit, Ink::on(ground, preferred, kind, state), kind, state);
    };
    const QColor body = markThatReadsFaded(lit, ink(InterfaceColors::alarmTableTopAndBottomLinesColor(), Ink::Kind::Mark));
    return Palette{body,
                   markThatReadsFaded(lit, ink(InterfaceColors::alarmTableIconHandsColor(), Ink::Kind::Mark)),
                   body,
                   ink(InterfaceColors::alarmTableActiveAlarmLabelsColor(), Ink::Kind::Text),
                   ink(InterfaceColors::alarmTableInactiveAlarmLabelsColor(), Ink::Kind::Text, Ink::State::SwitchedOff),
                   lit,
                   InterfaceColors::alarmTableSeparatorLineColor()};
}
