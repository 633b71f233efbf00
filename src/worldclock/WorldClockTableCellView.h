#pragma once

#include "worldclock/ClockInfo.h"
#include "worldclock/ZoneTimeArithmetic.h"

#include <QColor>
#include <QWidget>

#include <optional>

class QLabel;

// One city of the menu-bar world-clock list: the city's time now in large
// 24-hour digits, the city, its date and today's sunrise and sunset. The
// texts are filled once by showClockInfo and stay as they are until the next
// fill; only the day or night look is decided again at every paint, so a row
// drawn after the sun went down turns dark without a refill.
class WorldClockTableCellView : public QWidget
{
    Q_OBJECT
public:
    explicit WorldClockTableCellView(QWidget *parent = nullptr);

    QLabel *timeString() const { return m_timeString; }
    QLabel *cityName() const { return m_cityName; }
    QLabel *sunsetString() const { return m_sunsetString; }
    QLabel *sunriseString() const { return m_sunriseString; }
    QLabel *dateString() const { return m_dateString; }

    QColor nightColor() const { return m_nightColor; }
    QColor dayColor() const { return m_dayColor; }
    QColor dayStringsColor() const { return m_dayStringsColor; }
    QColor nightStringColor() const { return m_nightStringColor; }

    const std::optional<ClockInfo> &clockInfo() const { return m_clockInfo; }
    void setClockInfo(const std::optional<ClockInfo> &clock) { m_clockInfo = clock; }

    // Fills the five labels from the record; nothing without one.
    void showClockInfo();

    // Whether the record's city is in the dark now (false without a record).
    bool isNight() const;
    // Night is strictly after the sunset or strictly before the sunrise: the
    // sunrise and sunset minutes themselves are day.
    static bool isNightAt(ZoneTimeArithmetic::HourAndMinute now, ZoneTimeArithmetic::HourAndMinute sunrise, ZoneTimeArithmetic::HourAndMinute sunset);

    // The face of the time digits, or the system font at 20 when it is missing.
    static QFont timeFont();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setLabelsColor(const QColor &color);

    QLabel *m_timeString;
    QLabel *m_cityName;
    QLabel *m_sunsetString;
    QLabel *m_sunriseString;
    QLabel *m_dateString;
    QColor m_nightColor = QColor::fromRgbF(0.086f, 0.196f, 0.337f, 0.5f);
    QColor m_dayColor = Qt::white;
    QColor m_dayStringsColor = Qt::darkGray;
    QColor m_nightStringColor = Qt::white;
    std::optional<ClockInfo> m_clockInfo;
};
