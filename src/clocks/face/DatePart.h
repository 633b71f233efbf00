#pragma once

#include "clocks/face/StaticPart.h"

#include <QDate>
#include <QTimer>

class FaceTime;

// A part of the face that shows today's date. It follows the calendar on
// its own, from one timer at local midnight (and a fresh reading on clock
// changes and wake), so a face never shows yesterday; nothing runs while
// stopped.
class DatePart : public StaticPart
{
    Q_OBJECT
public:
    DatePart(const QString &notification, FaceTime *time, QObject *parent);

    // Re-reads today, redrawing if it changed, and plans the next midnight.
    void start();
    void stop();
    bool isRunning() const { return m_midnight.isActive(); }
    QDate shownDate() const { return m_date; }

protected:
    // The date to draw: today as last read, read now if never started (a
    // picture drawn without running the face).
    QDate dateToShow();

    FaceTime *m_time;

private:
    QDate m_date;
    QTimer m_midnight;
};
