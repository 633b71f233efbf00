#include "clocks/digital/DigitalClockBackground.h"

#include "clocks/face/ClockWindow.h"
#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "settings/DigitalClockPreferences.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

using D = DigitalClockPreferences;

QColor withOpacity(QColor c, qreal opacity)
{
    c.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return c;
}

// The gradient of a 45 degree axis from the lower-left corner to the upper
// right: its ends are where the lines through those corners, square to the
// axis, meet it, so both colours reach the corners whatever the aspect.
QLinearGradient diagonalGradient(const QSizeF &size)
{
    const QPointF centre(size.width() / 2, size.height() / 2);
    const qreal c = std::sqrt(0.5);
    const qreal half = (size.width() / 2) * c + (size.height() / 2) * c;
    const QPointF axis(c, -c); // up and to the right, in y-down coordinates
    return QLinearGradient(centre - axis * half, centre + axis * half);
}

void fillGradient(QPainter &p, const QPainterPath &face, const QSizeF &size, qreal opacity)
{
    const QColor first = withOpacity(D::gradientColor1(), opacity);
    const QColor second = withOpacity(D::gradientColor2(), opacity);
    if (D::gradientStyle() == 1) {
        // From a circle of radius W (location 0) in to one of W / 5
        // (location 1), the first colour at 0.4 and beyond: pure first colour
        // from 0.68 W out, pure second within W / 5.
        const qreal w = size.width();
        if (w <= 0)
            return;
        QRadialGradient g(QPointF(w / 2, size.height() / 2), w);
        g.setColorAt(0, second);
        g.setColorAt(0.2, second);
        g.setColorAt(0.68, first);
        g.setColorAt(1, first);
        g.setSpread(QGradient::PadSpread);
        p.fillPath(face, g);
        return;
    }
    QLinearGradient g = diagonalGradient(size);
    g.setColorAt(0, first);
    g.setColorAt(1, second);
    p.fillPath(face, g);
}

void strokeBorder(QPainter &p, const QPainterPath &face, const QSizeF &size)
{
    if (!(D::border() > 1))
        return;
    p.save();
    p.setClipPath(face);
    QPen pen(D::borderColor(), DigitalClockBackground::borderLineWidth(size));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);
    p.restore();
}

} // namespace

DigitalClockBackground::DigitalClockBackground(QWidget *parent) : QWidget(parent)
{
    NotificationCenter::defaultCenter().addObserver(this, QString(notificationRedrawBackgroundDigital),
                                                    [this](const Notification &) { update(); });
}

QPainterPath DigitalClockBackground::facePath(const QSizeF &size)
{
    // The window's outline: what the face fills is what takes the pointer.
    return ClockWindow::faceOutline(ClockType::Digital, size, D::borderRadius());
}

qreal DigitalClockBackground::borderLineWidth(const QSizeF &size)
{
    return size.width() * 0.25 / 100 * D::border();
}

void DigitalClockBackground::paint(QPainter &p, const QSizeF &size)
{
    if (!D::backgroundIsEnabled() || size.isEmpty())
        return;
    const QPainterPath face = facePath(size);
    const qreal opacity = D::backgroundOpacity();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (D::backgroundType()) {
    case 0:
        p.fillPath(face, withOpacity(D::backgroundColor(), opacity));
        break;
    case 1:
        fillGradient(p, face, size, opacity);
        break;
    default: {
        const QImage picture = D::backgroundImage();
        // No picture: not even the border.
        if (picture.isNull()) {
            p.restore();
            return;
        }
        p.save();
        p.setClipPath(face);
        p.setOpacity(std::clamp(opacity, 0.0, 1.0));
        p.drawImage(QRectF(QPointF(0, 0), size), picture);
        p.restore();
        break;
    }
    }
    strokeBorder(p, face, size);
    p.restore();
}

void DigitalClockBackground::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paint(p, QSizeF(size()));
}
