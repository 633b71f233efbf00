#include "ui/buttons/FocusMark.h"

#include "core/ColorHelpers.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/Ink.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace FocusMark {

namespace {
constexpr qreal focusRingWidth = 2;
// A mark reads against what it lies on at this contrast (WCAG non-text).
constexpr double markContrast = 3.0;
// Below this the eye no longer finds the control.
constexpr qreal focusSeenOpacity = 0.05;

QColor groundOf(const Beneath &beneath)
{
    const QColor page = InterfaceColors::preferencesCenterBackground();
    return beneath.ground.isValid() ? composedOver(beneath.ground, page) : page;
}

// One colour that reads on both the ground and the control, when there is
// one: the style's ring colour first, then black and white.
QColor readingOnBoth(const QColor &ring, const Beneath &beneath)
{
    const QColor ground = groundOf(beneath);
    const QColor control = composedOver(beneath.control, ground);
    for (const QColor &candidate : {ring, QColor(Qt::white), QColor(Qt::black)})
        if (contrastRatio(candidate, ground) >= markContrast && contrastRatio(candidate, control) >= markContrast)
            return candidate;
    return {};
}

void drawRing(QPainter &p, const QRectF &outer, qreal radius, const Beneath &beneath)
{
    QColor ring = colorOn(beneath.ground);
    QColor band = beneath.control.isValid() ? bandOn(ring, beneath.control) : QColor();
    // A single ring where one colour will do; else the ring and a band.
    if (band.isValid()) {
        if (const QColor both = readingOnBoth(ring, beneath); both.isValid()) {
            ring = both;
            band = QColor();
        }
    }
    const qreal half = focusRingWidth / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(1.0);
    p.setBrush(Qt::NoBrush);
    const QRectF outerRing = outer.adjusted(half, half, -half, -half);
    if (!outerRing.isEmpty()) {
        p.setPen(QPen(ring, focusRingWidth));
        p.drawRoundedRect(outerRing, radius, radius);
    }
    const QRectF innerRing = outerRing.adjusted(focusRingWidth, focusRingWidth, -focusRingWidth, -focusRingWidth);
    if (band.isValid() && !innerRing.isEmpty()) {
        const qreal r = std::max(0.0, radius - focusRingWidth);
        p.setPen(QPen(band, focusRingWidth));
        p.drawRoundedRect(innerRing, r, r);
    }
    p.restore();
}

// Paints the ring over one of Qt's own widgets once it has painted itself.
class Painter : public QObject
{
public:
    Painter(QWidget *widget, qreal radius, const Beneath &beneath)
        : QObject(widget), m_radius(radius), m_beneath(beneath)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = static_cast<QWidget *>(watched);
        if (event->type() != QEvent::Paint || !widget->hasFocus() || m_painting)
            return false;
        // The widget paints first, within this same paint event.
        m_painting = true;
        static_cast<QObject *>(widget)->event(event);
        m_painting = false;
        QPainter p(widget);
        drawRing(p, QRectF(widget->rect()), m_radius, m_beneath);
        return true;
    }

private:
    qreal m_radius;
    Beneath m_beneath;
    bool m_painting = false;
};
} // namespace

QColor color()
{
    return colorOn({});
}

QColor colorOn(const QColor &ground)
{
    // Held to a text's contrast, not a mark's: the ring is a control's only sign of the keys.
    return Ink::on(ground.isValid() ? composedOver(ground, InterfaceColors::preferencesCenterBackground())
                                    : InterfaceColors::preferencesCenterBackground(),
                   InterfaceColors::sketchSelectionColor());
}

QColor groundOf(const QImage &picture)
{
    return picture.isNull() ? QColor()
                            : picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
}

QColor bandOn(const QColor &ring, const QColor &control)
{
    if (contrastRatio(ring, control) >= markContrast)
        return {};
    return Ink::on(control, ring);
}

void drawIfFocused(QPainter &p, const QWidget *control, qreal radius, const QRectF &area, const Beneath &beneath)
{
    if (!control->hasFocus())
        return;
    drawRing(p, area.isEmpty() ? QRectF(control->rect()) : area, radius, beneath);
}

void attach(QWidget *widget, qreal radius, const Beneath &beneath)
{
    widget->installEventFilter(new Painter(widget, radius, beneath));
}

bool isSeen(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
            return false;
        if (const auto *fade = qobject_cast<const QGraphicsOpacityEffect *>(w->graphicsEffect());
            fade && fade->isEnabled() && fade->opacity() < focusSeenOpacity)
            return false;
        if (w->isWindow())
            return w->windowOpacity() >= focusSeenOpacity;
        // Moved wholly out of its parent (a view waiting to slide in).
        if (!w->geometry().intersects(w->parentWidget()->rect()))
            return false;
    }
    return true;
}

} // namespace FocusMark
