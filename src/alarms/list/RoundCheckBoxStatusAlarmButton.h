#pragma once

#include "alarms/list/RoundCheckBoxAlarmButton.h"

// The check box of the menu-bar alarm list, drawn for its light background:
// the ring and the box's border in dark grey, the mark in the interface's
// check-mark colour read at every drawing. Disabled, the ring (off) or the
// mark (on) turns dark grey at alpha 0.3 while the border stays full.
class RoundCheckBoxStatusAlarmButton : public RoundCheckBoxAlarmButton
{
    Q_OBJECT
public:
    explicit RoundCheckBoxStatusAlarmButton(QWidget *parent = nullptr);

    static QColor systemDarkGray();

protected:
    void drawImage(QPainter &p, const QRectF &frame) override;
};
