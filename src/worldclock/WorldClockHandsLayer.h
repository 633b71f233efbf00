#pragma once

#include "worldclock/ZoneTimeArithmetic.h"

#include <QColor>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <optional>

class ClockInfo;

// The hands layer of a world-clock face: it covers the face, shows the hands
// at the city's time and a small day/night indicator (sun, sunrise, the sun
// moving over the horizon around sunrise and sunset, today's moon, or the
// text AM/PM), and at every drawing tells its face whether the city has day
// or night. Nothing is cached: each drawing asks for the city's time and
// sun times anew.
//
// It redraws itself at every whole minute of the wall clock once started,
// and every second while the sun moves over the horizon; both timers run
// only while the view is shown.
class WorldClockHandsLayer : public QWidget
{
    Q_OBJECT
public:
    enum class Indicator { none, sunInMotion, moon, sunrise, sun, amPmText };
    enum class MoonGlyph {
        newMoon,
        waxingCrescent,
        firstQuarter,
        waxingGibbous,
        full,
        waningGibbous,
        lastQuarter,
        waningCrescent
    };

    // What the latest drawing showed, for the face's owners and for tests.
    struct Drawing
    {
        bool drawn = false;
        ZoneTimeArithmetic::HourAndMinute time;
        ZoneTimeArithmetic::HourAndMinute sunrise;
        ZoneTimeArithmetic::HourAndMinute sunset;
        Indicator indicator = Indicator::none;
        std::optional<MoonGlyph> moon;
        QString amPmText;
        qreal sunProgress = 0;
        bool day = false;
        qreal minuteAngle = 0;
        qreal hourAngle = 0;
        QColor handsColor;
    };

    explicit WorldClockHandsLayer(QWidget *parent = nullptr);
    ~WorldClockHandsLayer() override;

    // The record of the face this view belongs to; not owned, and without
    // one the view draws nothing.
    void setInfo(const ClockInfo *info);
    const ClockInfo *info() const { return m_info; }

    QColor handsColor() const { return m_handsColor; }
    static QColor dayHandsColor();
    static QColor nightHandsColor();
    qreal sunProgress() const { return m_sunProgress; }
    const Drawing &lastDrawing() const { return m_drawing; }

    // Redraws at every whole minute of the wall clock while shown; a view
    // shown again, a wall clock that was set and a machine that woke all
    // catch up at once and go on from the present minute.
    void startRefresh();
    void stopRefresh();
    bool refreshStarted() const { return m_refreshStarted; }
    bool refreshTimerActive() const { return m_refreshTimer.isActive(); }
    // Wall time (ns since the epoch) the pending refresh is for.
    std::int64_t nextRefreshDueNs() const { return m_refreshDueNs; }
    int refreshIntervalMs() const { return m_refreshTimer.interval(); }
    bool sunriseTimerActive() const { return m_sunriseTimer.isActive(); }

    // The start of the wall clock's next whole minute, strictly after `wallNs`.
    static std::int64_t nextMinuteAfter(std::int64_t wallNs);

    // Angles in degrees, counter-clockwise positive, 0 at 12 o'clock.
    static qreal minuteAngleFor(int minute);
    static qreal hourAngleFor(int hour, int minute);
    // The sun's height while it crosses the horizon: within the sunrise
    // minute and the two after it, or the sunset minute and the two after;
    // nothing outside those windows. `localSecond` is the machine's second.
    static std::optional<qreal> sunProgressFor(ZoneTimeArithmetic::HourAndMinute now, ZoneTimeArithmetic::HourAndMinute sunrise,
                                               ZoneTimeArithmetic::HourAndMinute sunset, int localSecond);
    // Moon, sunrise or sun outside the horizon windows.
    static Indicator glyphFor(ZoneTimeArithmetic::HourAndMinute now, ZoneTimeArithmetic::HourAndMinute sunrise,
                              ZoneTimeArithmetic::HourAndMinute sunset);
    static MoonGlyph moonGlyphFor(int phase);

public slots:
    // The refresh timer's handler: a timer that fires before its minute waits
    // for it instead of drawing the old minute again.
    void refreshDue();
    void clockWasSet();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void armRefresh();
    void drawIndicator(QPainter &p, const Drawing &d);

    const ClockInfo *m_info = nullptr;
    QColor m_handsColor;
    qreal m_sunProgress = 0;
    Drawing m_drawing;
    QTimer m_refreshTimer;
    QTimer m_sunriseTimer;
    bool m_refreshStarted = false;
    std::int64_t m_refreshDueNs = 0;
};
