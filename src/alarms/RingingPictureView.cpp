/*
 * Draws the picture of a ringing alarm. showAlarm() prepares both the image file and a clock drawn
 * for the alarm's time, and paintEvent() then chooses between them through isDrawnClock(). A
 * picture fills the view behind rounded corners with a white outline; the drawn clock is painted
 * alone.
 */
#include "alarms/RingingPictureView.h"

#include "alarms/AlarmIconKit.h"
#include "alarms/pictures/AlarmPictures.h"
#include "platform/UserFile.h"
#include "ui/theme/InterfaceColors.h"

#include <QPainter>
#include <QPainterPath>

RingingPictureView::RingingPictureView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

QString RingingPictureView::shippedPicturePath(const QString &imageName)
{
    return AlarmPictures::shippedPath(imageName);
}

void RingingPictureView::showAlarm(const QString &imageName, int hour, int minute)
{
    const QString path = shippedPicturePath(imageName);
    m_picture = UserFile::readImage(path);
    // Colours as they are when the window shows.
    m_drawn = AlarmIconKit::alarmIconImage(InterfaceColors::alarmTableIconBorderColor(),
                                            InterfaceColors::alarmTableIconHandsColor(), hour, minute,
                                            devicePixelRatioF());
    update();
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
    QPainterPath clip;
    clip.addRoundedRect(r, cornerRadius(), cornerRadius());
    p.setClipPath(clip);
    // Aspect fill, centred.
    const QSizeF scaled = QSizeF(m_picture.size()).scaled(r.size(), Qt::KeepAspectRatioByExpanding);
    // The overhang is split evenly and cut off by the clip: in a 100 x 100 view a 200 x 100
    // picture keeps its size and starts at x = -50.
    p.drawImage(QRectF(r.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled), m_picture);
    // The outline is stroked unclipped, so the clip path cannot trim its outer edge.
    p.setClipping(false);
    p.setPen(QPen(Qt::white, borderWidth()));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius(), cornerRadius());
}
