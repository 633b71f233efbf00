#pragma once

#include <cstdint>

// The time maths of the fantasy faces. Every turning part is a function of
// one local time reading (nanoseconds from a local midnight, as FaceTime
// gives it), so a face drawn at any moment shows what it would show running.
// Angles are degrees in the faces' own convention: positive turns
// counter-clockwise on screen, negative clockwise, 0 at 12 o'clock.
namespace FantasyTime {

constexpr std::int64_t kSecond = 1'000'000'000;

struct Fields
{
    int hour = 0, minute = 0, second = 0, nanosecond = 0;
    int weekday = 1; // 1 Sunday, 2 Monday … 7 Saturday
};
Fields fields(std::int64_t localNs);

// Seconds into the minute as every revolution counts them: s + ns / 1.02e9.
double minuteElapsed(const Fields &f);
// When a revolution started at `localNs` ends: 60 − x seconds later.
std::int64_t revolutionEnd(std::int64_t localNs);

// The slow turn (one step of 0.1 degree per second, 6 degrees a minute):
// (59 − s) × 0.1 + (59 − m) × 6 at whole seconds, resting at (59 − m) × 6
// through the last second, so it steps 0.1 degree at the boundary.
double slowStartAngle(int minute, int second);
double slowEndAngle(int minute);
double slowAngle(std::int64_t localNs);
// The fast turn: −6x, one clockwise turn a minute.
double fastAngle(std::int64_t localNs);

// The hour hand: −(30 × (h mod 12) + 0.5 × m).
double hourHandAngle(int hour, int minute);
// Start of the twelve-hour arc (its end stays 1): the seconds left until the
// next 12 o'clock over twelve hours.
double twelveHourStrokeStart(int hour, int minute, int second);
// Start of the minute arc of a seconds dial: 1 − x / 60.
double minuteStrokeStart(std::int64_t localNs);
// Start of the hour arc of a minutes dial: 1 − (60 m + x) / 3600.
double hourStrokeStart(std::int64_t localNs);
// The week-day hand: −((weekday − 1) × 51.24 − 51.24 + 2.125 × hour).
double weekDayHandAngle(int weekday, int hour);
// How far the date ring is turned, counter-clockwise in its y-up artwork,
// so that `day` sits at the bottom; number `day` is turned back by as much.
double dateRingAngle(int day, int dayCount);

} // namespace FantasyTime
