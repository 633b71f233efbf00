#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;

// A part of the face that changes only with its settings: it draws once into
// its own pixmap (per face size and pixel ratio) and draws again only after
// its redraw notification. Round faces are square; the digital one is a strip.
// The pixmap keeps only the pixels the part covers (none for a bell with no
// alarm), so small parts do not hold a face-sized image all day.
class StaticPart : public QObject
{
    Q_OBJECT
public:
    StaticPart(const QString &notification, QObject *parent);

    // Draws the part into a face of `size`, widget coordinates (y down).
    virtual void draw(QPainter &p, const QSizeF &size) = 0;

    // What the part covers, cut to its bounds; null when it covers nothing.
    const QPixmap &pixmap(const QSize &size, qreal dpr);
    const QPixmap &pixmap(int side, qreal dpr) { return pixmap(QSize(side, side), dpr); }
    // Whether the pixmap is drawn for a face of `size` at `dpr` and its
    // settings as they are.
    bool isCurrent(const QSize &size, qreal dpr) const;
    // Where the pixmap lies in the face, in device pixels.
    QPoint offset() const { return m_offset; }
    // Lays the part in its place over a face of `size`.
    void paint(QPainter &p, const QSize &size, qreal dpr);
    void paint(QPainter &p, int side, qreal dpr) { paint(p, QSize(side, side), dpr); }
    void setNeedsDisplay();
    int renderCount() const { return m_renders; }

signals:
    void needsDisplay();

private:
    QPixmap m_pixmap;
    QPoint m_offset;
    QSize m_drawnSize;
    qreal m_drawnDpr = 0;
    bool m_dirty = true;
    int m_renders = 0;
};
