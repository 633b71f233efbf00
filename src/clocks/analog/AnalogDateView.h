#pragma once

#include "clocks/face/DatePart.h"

// Today's date on the dial: week day and day, month, year. It follows the
// calendar on its own (local midnight, clock changes, wake), so it stays right
// whichever hands are shown.
class AnalogDateView : public DatePart
{
    Q_OBJECT
public:
    AnalogDateView(FaceTime *time, QObject *parent);
    void draw(QPainter &p, const QSizeF &size) override;

    static QString dayText(const QDate &date);
    static QString monthText(const QDate &date);
};
