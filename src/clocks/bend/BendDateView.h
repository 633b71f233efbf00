#pragma once

#include "clocks/face/DatePart.h"

#include <QTimer>

// The bend face's date in three lines, each with its own switch and colour:
// week day and day, month, year, in the face's date font and size. Besides
// turning the page at local midnight it redraws once at every full hour,
// from one timer, and runs nothing while stopped.
class BendDateView : public DatePart
{
    Q_OBJECT
public:
    BendDateView(FaceTime *time, QObject *parent);
    void draw(QPainter &p, const QSizeF &size) override;

    // The calendar from midnight, as every date part, and the full hours.
    void start();
    void stop();
    bool hourTimerActive() const { return m_hour.isActive(); }
    int hourTimerInterval() const { return m_hour.interval(); }
    // The full hour: the date is read again and drawn once.
    void hourStruck();

    static QString dayText(const QDate &date);
    static QString monthText(const QDate &date);

private:
    void planHour();

    QTimer m_hour;
};
