/*
 * Inks are chosen by measuring contrast against a ground and moving a colour only when it falls
 * short. of() gets the ground from groundUnder(), which reads what setGround() stored as a
 * property on the widgets, and hands it to on(); onEvery() runs its own search over several
 * grounds. Style switches travel under one notification name, which follow() observes and
 * announceStyleChange() posts. The aligned functions stand apart from the colours and share one
 * rounding rule.
 */
#include "ui/theme/Ink.h"

#include "core/ColorHelpers.h"
#include "platform/NotificationCenter.h"
#include "ui/theme/InterfaceColors.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Ink {

namespace {

const char *const groundProperty = "interfaceGround";

// A colour the style gives is kept only this far above the threshold, so
// that what a screenshot rounds to whole levels still reads.
constexpr double margin = 0.05;
// Letters a few pixels thin never light a whole pixel of their ink on some
// strokes (a 13 px "3" at 1x): text is kept, or taken, this far above.
constexpr double textMargin = 0.25;

// A translucent colour is laid over the ground before the channels are averaged, so the result is
// opaque: white on black becomes 0.5 in each channel.
QColor halfwayTo(const QColor &color, const QColor &ground)
{
    const QColor c = composedOver(color, ground);
    return QColor::fromRgbF((c.redF() + ground.redF()) / 2, (c.greenF() + ground.greenF()) / 2,
                            (c.blueF() + ground.blueF()) / 2);
}

// At ratio 1 a pen of 1 moves 10.3 to 10.5. At ratio 1.5 the same pen rounds to 2 device pixels,
// so 15.45 goes to 15 and comes back as 10. A ratio of zero or less counts as 1.
qreal alignedCoordinate(qreal logical, qreal penWidth, qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    const qreal device = logical * ratio;
    const long width = std::lround(std::max<qreal>(1, penWidth * ratio));
    const qreal placed = (width % 2 == 1) ? std::floor(device) + 0.5 : std::round(device);
    return placed / ratio;
}

} // namespace

double neededContrast(Kind kind)
{
    return kind == Kind::Text ? readableContrast : readableMarkContrast;
}

QColor on(const QColor &ground, const QColor &preferred, Kind kind, State state)
{
    QColor below = ground.isValid() ? ground.toRgb() : QColor(Qt::black);
    below.setAlpha(255);
    const QColor wanted = preferred.isValid() ? preferred : strongestOn(below);
    // Dimming comes before the contrast test, so a quiet state that turns out too faint is still
    // corrected.
    const QColor start =
        (state == State::SwitchedOff || state == State::Placeholder) ? halfwayTo(wanted, below) : wanted;
    // Text aims for 4.5 + 0.25 = 4.75 and is left alone from 4.80; a mark aims for 3 and is left
    // alone from 3.05.
    const double needed = neededContrast(kind) + (kind == Kind::Text ? textMargin : 0.0);
    if (contrastRatio(start, below) >= needed + margin)
        return start;
    return readableColor(start, below, needed);
}

double leastContrast(const QColor &ink, const QList<QColor> &grounds)
{
    // 21 is the ratio of black to white, the highest possible, and also the answer for an empty
    // list.
    double least = 21;
    for (const QColor &ground : grounds)
        least = std::min(least, contrastRatio(ink, ground));
    return least;
}

QColor onEvery(const QList<QColor> &grounds, const QColor &preferred, Kind kind)
{
    if (grounds.isEmpty())
        return preferred;
    const QColor wanted = preferred.isValid() ? preferred : strongestOn(grounds.first());
    const double needed = neededContrast(kind) + margin;
    if (leastContrast(wanted, grounds) >= needed)
        return wanted;
    // A translucent colour is flattened over the first ground alone; the mixes made from it are
    // opaque.
    const QColor start = composedOver(wanted, grounds.first());
    const QColor ends[] = {QColor(Qt::black), QColor(Qt::white)};
    // The way that reads on all in fewer steps keeps more of the colour.
    for (int step = 1; step <= 20; ++step) {
        // At step 5 a channel of 0.8 becomes 0.6 towards black and 0.85 towards white. Black is
        // tried first, so it wins when both read at the same step.
        const float t = step / 20.0f;
        for (const QColor &end : ends) {
            const QColor mixed = QColor::fromRgbF(start.redF() + (end.redF() - start.redF()) * t,
                                                  start.greenF() + (end.greenF() - start.greenF()) * t,
                                                  start.blueF() + (end.blueF() - start.blueF()) * t);
            if (leastContrast(mixed, grounds) >= needed)
                return mixed;
        }
    }
    // Even pure black and white failed at step 20, so the better worst case wins: 3.9 for black
    // against 4.2 for white gives white.
    return leastContrast(ends[0], grounds) >= leastContrast(ends[1], grounds) ? ends[0] : ends[1];
}

QColor groundUnder(const QWidget *widget)
{
    // Grounds are named from the window inwards; each one lies over the ones
    // outside it, and the outermost over the preferences window's main area.
    QList<QColor> named;
    // The walk starts at the widget itself and stops at the first opaque ground, which hides those
    // outside it.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QColor colour = w->property(groundProperty).value<QColor>();
        if (colour.isValid()) {
            named.prepend(colour);
            if (colour.alpha() == 255)
                break;
        }
    }
    // The window's own ground counts as opaque, as the text on it is read
    // against what shows through.
    QColor ground = named.isEmpty() ? InterfaceColors::preferencesCenterBackground() : named.takeFirst();
    ground.setAlpha(255);
    for (const QColor &colour : std::as_const(named))
        ground = composedOver(colour, ground);
    return ground;
}

void setGround(QWidget *widget, const QColor &ground)
{
    // An invalid QVariant removes the dynamic property, so groundUnder() passes this widget over.
    widget->setProperty(groundProperty, ground.isValid() ? QVariant::fromValue(ground) : QVariant());
    widget->update();
}

QColor of(const QWidget *widget, const QColor &preferred, Kind kind, State state)
{
    return on(groundUnder(widget), preferred, kind, state);
}

QColor strongestOn(const QColor &ground)
{
    return contrastRatio(Qt::black, ground) >= contrastRatio(Qt::white, ground) ? QColor(Qt::black)
                                                                                : QColor(Qt::white);
}

QLineF alignedLine(const QLineF &line, qreal penWidth, qreal devicePixelRatio)
{
    return {alignedCoordinate(line.x1(), penWidth, devicePixelRatio),
            alignedCoordinate(line.y1(), penWidth, devicePixelRatio),
            alignedCoordinate(line.x2(), penWidth, devicePixelRatio),
            alignedCoordinate(line.y2(), penWidth, devicePixelRatio)};
}

QRectF alignedRect(const QRectF &rect, qreal penWidth, qreal devicePixelRatio)
{
    // Edges are snapped one by one, so the size can change: 0.2 to 10.9 with a pen of 1 at ratio 1
    // becomes 0.5 to 10.5.
    const qreal left = alignedCoordinate(rect.left(), penWidth, devicePixelRatio);
    const qreal top = alignedCoordinate(rect.top(), penWidth, devicePixelRatio);
    const qreal right = alignedCoordinate(rect.right(), penWidth, devicePixelRatio);
    const qreal bottom = alignedCoordinate(rect.bottom(), penWidth, devicePixelRatio);
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

const char *styleChangedNotification()
{
    return "interfaceStyleChangedNotification";
}

void follow(QObject *owner, std::function<void()> reink)
{
    // This call has to come before reink is moved into the observer. What reink captures must stay
    // valid as long as the observer can run.
    reink();
    NotificationCenter::defaultCenter().addObserver(owner, QString::fromLatin1(styleChangedNotification()),
                                                    [reink = std::move(reink)](const Notification &) { reink(); });
}

void announceStyleChange()
{
    // The notification is posted before the repaints are requested, and update() only queues a
    // paint. Without a QApplication there are no widgets to visit.
    NotificationCenter::defaultCenter().post(QString::fromLatin1(styleChangedNotification()));
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        for (QWidget *widget : QApplication::allWidgets())
            widget->update();
}

} // namespace Ink
