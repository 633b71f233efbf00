#pragma once

#include "clocks/face/FrameScheduler.h"

#include <QColor>
#include <QImage>
#include <QObject>

class FantasyRevolution;
struct FantasyVariant;
class QPainter;

// One of the three small dials of a fantasy face. Its container turns about
// the face's centre with the large ring while the dial turns back by as
// much, so the dial orbits the centre and its contents stay upright: the
// hours dial (numbers, twelve-hour arc, hour hand), the value dial (the
// seconds of Fantasy Minutes or the minutes of Fantasy Seconds, with the
// arc of the minute or of the hour) and the week-days dial (day marks and
// the week-day hand). Whatever changes only at a minute or hour boundary is
// drawn into a cached image; only the value dial's hand and arc are drawn
// at paint time.
class FantasyDial : public QObject, public FramePart
{
    Q_OBJECT
public:
    enum Kind { Hours, Value, WeekDays };

    FantasyDial(const FantasyVariant &variant, Kind kind, const FantasyRevolution *revolution, QObject *parent);

    Kind kind() const { return m_kind; }
    void layout(int side, qreal dpr);
    // Settings changed: colours and the picture are read again.
    void invalidate();

    // The container's angle (degrees, counter-clockwise positive).
    double orbitAngleAt(std::int64_t ns) const;
    // The dial's square in widget coordinates.
    QRectF dialRectAt(std::int64_t ns) const;
    // The hand's angle (degrees, counter-clockwise positive, 0 at 12 o'clock).
    double handAngleAt(std::int64_t ns) const;
    // Start of the progress arc (its end is 1); negative: the dial has none.
    double strokeStartAt(std::int64_t ns) const;
    // Device pixels a second its fastest point travels, round the centre and
    // at its own hand and arc; `resting`: through the slow ring's last second.
    double pixelsPerSecond(bool resting = false) const;

    void paint(QPainter &p, const QRectF &area) const;

signals:
    // The dial's picture, read on a reader thread, is there: the dial is
    // drawn again.
    void pictureRead();

public:

    bool isMoving() const override;
    std::int64_t nextChangeAfter(std::int64_t drawnNs) const override;
    int changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const override;

private:
    QSizeF dialSize() const;
    QPointF restingOffset() const;
    std::int64_t cacheKey(std::int64_t ns) const;
    // Where the cached dial is copied: the device pixel of its top left.
    QPoint devicePlaceAt(std::int64_t ns) const;
    void buildCache(std::int64_t ns) const;
    QImage newImage() const;
    void drawPicture(QPainter &p) const;
    // Reads the picture at the path: a small one at once, else on a reader
    // thread (PictureReader), with pictureRead once it is there.
    void readPicture(const QString &path) const;
    void drawArc(QPainter &p, double strokeStart) const;
    void drawContent(QPainter &p) const;
    void drawHand(QPainter &p, double angle) const;
    void drawRim(QPainter &p) const;
    bool showsArc() const;
    // The seconds dial draws its hand and arc at paint time.
    bool drawsLive() const;

    const FantasyVariant &m_v;
    Kind m_kind;
    const FantasyRevolution *m_revolution;
    int m_side = 0;
    qreal m_dpr = 1;
    // The dial's picture as last read; read again after a redraw notification.
    mutable QImage m_picture;
    mutable QString m_picturePath;
    // Counts reads: one whose number is no longer the last is stale.
    mutable quint64 m_pictureSerial = 0;
    // The whole dial; a dial drawn live keeps the picture under the arc
    // (m_cache) and the face above it (m_overlay).
    mutable QImage m_cache, m_overlay;
    mutable std::int64_t m_key = -1;
    mutable bool m_dirty = true;
};
