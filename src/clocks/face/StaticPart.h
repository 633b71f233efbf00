#pragma once

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;

// A part of the face that changes only with its settings: it draws once into
// its own pixmap (per face size and pixel ratio) and draws again only after
// its redraw notification. Round faces are square; the digital one is a strip.
class StaticPart : public QObject
{
    Q_OBJECT
public:
    StaticPart(const QString &notification, QObject *parent);

    // Draws the part into a face of `size`, widget coordinates (y down).
    virtual void draw(QPainter &p, const QSizeF &size) = 0;

    const QPixmap &pixmap(const QSize &size, qreal dpr);
    const QPixmap &pixmap(int side, qreal dpr) { return pixmap(QSize(side, side), dpr); }
    void setNeedsDisplay();
    int renderCount() const { return m_renders; }

signals:
    void needsDisplay();

private:
    QPixmap m_pixmap;
    bool m_dirty = true;
    int m_renders = 0;
};
