#pragma once

#include <QTimeEdit>

// The field of an alarm's repeat interval, "H:mm". A click selects the part
// it lands in (the hours or the minutes), so what is typed replaces that
// part: a click that left the cursor before the hour made "0:02" typed over
// "1:00" read "01:02", an hour more than typed.
class IntervalTimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    explicit IntervalTimeEdit(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
