/*
 * Shows either a shipped picture or a drawn clock, a choice isDrawnClock() makes anew from the
 * current state at each call. showAlarm() sets that state and requests the picture; a late answer
 * comes back through its callback, which stores the result and repaints. Both routes run
 * drawClock() before the repaint, because paintEvent() only draws what is already held.
 */
#include "alarms/ringing/RingingPictureView.h"

#include "alarms/pictures/AlarmIconKit.h"
#include "alarms/ringing/AlarmGradients.h"
#include "alarms/pictures/AlarmPictures.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Alarms that ring together mostly ring at one time: the last drawn clock
// is kept, and a window asking for the same one takes a shallow copy.
QImage ringingDrawnClock(const QColor &border, const QColor &hands, int hour, int minute, qreal ratio)
{
    // One entry serves all views, so alternating between two times redraws at each change. The
    // pixel ratio is part of the key, as an image made for one screen density would not suit
    // another.
    static struct
    {
        QColor border, hands;
        int hour = -1, minute = -1;
        qreal ratio = 0;
        QImage image;
    } last;
    if (last.image.isNull() || last.border != border || last.hands != hands || last.hour != hour
        || last.minute != minute || last.ratio != ratio) {
        last = {border, hands, hour, minute, ratio,
                AlarmIconKit::alarmIconImage(border, hands, hour, minute, ratio)};
    }
    return last.image;
}

} // namespace

RingingPictureView::RingingPictureView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

QString RingingPictureView::shippedPicturePath(const QString &imageName)
{
    return AlarmPictures::shippedPath(imageName);
}

// Leaves one of three states: no path gives the clock, a path with a null m_picture means still
// waiting, and a m_picture holding a null image gives the clock again.
void RingingPictureView::showAlarm(const QString &imageName, int hour, int minute)
{
    const QString path = shippedPicturePath(imageName);
    // Device pixels, not logical ones: at a ratio of 1.5 the 106 by 106 hint asks for 159 by 159.
    const QSize pixels = (QSizeF(sizeHint()) * devicePixelRatioF()).toSize();
    m_hour = hour;
    m_minute = minute;
    m_hasPicture = !path.isEmpty();
    m_picture = nullptr;
    if (m_hasPicture) {
        const auto ready = [this, path](const AlarmPictureCache::Picture &read) {
            // Drops an answer for a picture the view has since moved on from, or one that already
            // has its image.
            if (!m_hasPicture || m_picture || path != m_path)
                return;
            m_picture = read;
            // A null image turns the view into the clock only now, so the clock has to be made
            // here.
            drawClock();
            update();
        };
        m_picture = AlarmPictureCache::picture(path, pixels, this, ready);
    }
    m_path = path;
    drawClock();
    update();
}

void RingingPictureView::drawClock()
{
    // The style's colours as they are when the window shows, made to stand
    // out as marks from both ends of the blue the clock lies on.
    const auto mark = [](const QColor &preferred) {
        const QColor light = AlarmGradients::panelStart(1);
        const QColor dark = AlarmGradients::panelEnd(1);
        return Ink::on(dark, Ink::on(light, preferred, Ink::Kind::Mark), Ink::Kind::Mark);
    };
    m_drawn = isDrawnClock() ? ringingDrawnClock(mark(InterfaceColors::alarmTableIconBorderColor()),
                                                 mark(InterfaceColors::alarmTableIconHandsColor()), m_hour, m_minute,
                                                 devicePixelRatioF())
                             : QImage();
}

void RingingPictureView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF r = rect();
    if (isDrawnClock()) {
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(106, 106)), m_drawn);
        return;
    }
    if (m_picture) {
        QPainterPath clip;
        clip.addRoundedRect(r, cornerRadius(), cornerRadius());
        p.setClipPath(clip);
        // Aspect fill, centred.
        const QSizeF scaled = QSizeF(m_picture->size()).scaled(r.size(), Qt::KeepAspectRatioByExpanding);
        // A 200 by 100 picture scales to 212 by 106 and starts at x = -53; the clip cuts 53 from
        // each side.
        p.drawImage(QRectF(r.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled), *m_picture);
        p.setClipping(false);
    }
    p.setPen(QPen(Qt::white, borderWidth()));
    p.setBrush(Qt::NoBrush);
    // The pen straddles its path, so the half-unit inset keeps the whole one-unit line inside the
    // widget.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius(), cornerRadius());
}
