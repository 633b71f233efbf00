#pragma once

#include "clocks/face/StaticPart.h"

#include <QDate>
#include <QTimer>

class FaceTime;

// Today's date on the dial: week day and day, month, year. It follows the
// calendar on its own (local midnight, clock changes, wake), so it stays right
// whichever hands are shown.
class AnalogDateView : public StaticPart
{
    Q_OBJECT
public:
    AnalogDateView(FaceTime *time, QObject *parent);
    void draw(QPainter &p, double side) override;

    // Re-reads today and plans the next midnight; nothing runs while stopped.
    void start();
    void stop();
    QDate shownDate() const { return m_date; }

    static QString dayText(const QDate &date);
    static QString monthText(const QDate &date);

private:
    FaceTime *m_time;
    QDate m_date;
    QTimer m_midnight;
};
