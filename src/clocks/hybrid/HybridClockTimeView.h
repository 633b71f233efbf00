#pragma once

#include "clocks/face/FrameScheduler.h"

#include <QFont>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTime>

#include <optional>

class QPainter;

// The hybrid face's time line: 24-hour time in the user's clock font, sized
// so that every time of the format fills the upper part of the time band,
// with the seconds at half size after a space. As a moving part it changes
// once a second while seconds show (and then only the seconds are drawn
// again) and once a minute otherwise. The week-day row under it is a dated
// part of its own, as it changes only at midnight.
class HybridClockTimeView : public QObject, public FramePart
{
    Q_OBJECT
public:
    explicit HybridClockTimeView(QObject *parent);

    // The time band (time line and week-day row) in a face of `size`.
    static QRectF frameIn(const QSizeF &faceSize);
    // Where the time line may draw within a band.
    static QRectF timeArea(const QRectF &band);
    // "09:05" or "09:05 07": zero-padded 24-hour time, seconds after a space.
    static QString timeText(const QTime &time, bool shortFormat);
    // The text every time of the format is sized by.
    static QString sizingSample(bool shortFormat) { return shortFormat ? QStringLiteral("00:00") : QStringLiteral("00:00:00"); }
    // The left edge of the text as a share of the band's width, by font.
    static double leftEdgeFraction(const QString &fontName);
    static QTime timeOfDay(std::int64_t localNs);

    void setFaceSize(const QSizeF &size);
    // Draws the line as it is at `localNs`, from the live settings.
    void paint(QPainter &p, std::int64_t localNs) const;
    // The hours-and-minutes font as fitted for the present settings; always
    // one, the face's own where no installed font answers the clock font.
    std::optional<QFont> fittedFont() const;
    // Where the line starts: the font's share of the width, moved left when
    // a font wider than designed would run the line off the band.
    double lineLeft() const;

    bool isMoving() const override { return true; }
    std::int64_t nextChangeAfter(std::int64_t drawnNs) const override;
    int changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const override;

signals:
    // Font, colour or format changed: the whole line is drawn again and the
    // rhythm follows the new format.
    void jumped();

private:
    struct Fitted
    {
        QString fontName;
        bool shortFormat = false;
        QSizeF size;
        QFont hours;
        QFont seconds;
        // Where the line starts, in face coordinates.
        double left = 0;
    };
    const Fitted &fitted() const;

    QSizeF m_faceSize;
    mutable Fitted m_fitted;
    mutable bool m_fittedValid = false;
};
