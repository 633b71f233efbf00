#pragma once

#include "clocks/digital/DigitalTimeDrawKit.h"
#include "clocks/face/FrameScheduler.h"

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QTime>

class QPainter;

// The digital face's time line: hours and minutes, the AM/PM marker and the
// seconds in the style the "timeFont" setting names. As a moving part it
// changes once a second while seconds show and once a minute otherwise, and
// from one second to the next only the seconds glyphs that changed need
// drawing again, usually the last digit.
class DigitalClockTimeView : public QObject, public FramePart
{
    Q_OBJECT
public:
    explicit DigitalClockTimeView(QObject *parent);

    struct Texts
    {
        QString time;    // "01:05", 12-hour or 24-hour
        QString amPm;    // "AM", "PM", or two blanks in 24-hour time
        QString seconds; // "07", or two blanks when only minutes show
    };
    static Texts textsAt(const QTime &time, bool amPmTime, bool shortFormat);
    // The local time of day at local nanoseconds.
    static QTime timeOfDay(std::int64_t localNs);

    void setSize(const QSizeF &size) { m_size = size; }
    // Draws the line as it is at `localNs`, from the live settings.
    void paint(QPainter &p, std::int64_t localNs) const;
    // Times a slot was laid out since the view was made.
    int slotLayouts() const { return m_slots.layouts; }

    bool isMoving() const override { return true; }
    std::int64_t nextChangeAfter(std::int64_t drawnNs) const override;
    int changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const override;

signals:
    // Font, colour or format changed: the whole line is drawn again and the
    // rhythm follows the new format.
    void jumped();

private:
    QRectF slotRect(const DigitalTimeDrawKit::Slot &slot) const;

    QSizeF m_size;
    // Painting draws, it does not lay out: a slot's glyphs are laid out once
    // per text while its font and size stay.
    mutable DigitalTimeDrawKit::SlotCache m_slots;
};
