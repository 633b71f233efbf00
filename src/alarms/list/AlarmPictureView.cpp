/*
 * Paints the picture at the head of an alarm row, either as a drawn clock or from an image file,
 * depending on which show call came last. The show calls only record what is wanted and ask for a
 * repaint; paintEvent requests the image. m_path and m_fileSize together say which image the view
 * is waiting for or holds.
 */
#include "alarms/list/AlarmPictureView.h"

#include "alarms/pictures/AlarmIconKit.h"
#include "ui/controls/ViewAlpha.h"

#include <QPainter>
#include <QPainterPath>

AlarmPictureView::AlarmPictureView(QWidget *parent) : QWidget(parent), m_alpha(new ViewAlpha(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void AlarmPictureView::showDrawnClock(const QColor &body, const QColor &hands, int hour, int minute)
{
    m_drawn = true;
    m_body = body;
    m_hands = hands;
    m_hour = hour;
    m_minute = minute;
    m_path.clear();
    m_file.reset();
    m_fileSize = QSize();
    update();
}

void AlarmPictureView::showFile(const QString &path, const QColor &borderColor)
{
    m_drawn = false;
    m_border = borderColor;
    // An unchanged path keeps the loaded image, so a new border colour alone costs a repaint and
    // no new request.
    if (path != m_path) {
        m_path = path;
        m_file.reset();
        m_fileSize = QSize();
    }
    update();
}

void AlarmPictureView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_drawn) {
        const qreal side = std::min(r.width(), r.height());
        p.translate(r.center() - QPointF(side / 2, side / 2));
        p.scale(side / AlarmIconKit::canvasSide, side / AlarmIconKit::canvasSide);
        AlarmIconKit::drawAlarmIcon(p, m_body, m_hands, m_minute, m_hour);
        return;
    }
    // Read when first shown, not when the row is built; scaled for this
    // cell's pixels once, whoever shows it.
    const QSize pixels = (r.size() * devicePixelRatioF()).toSize();
    if (m_fileSize != pixels) {
        // Set before the request, so repaints during the read don't ask again; a picture that came
        // back empty is not requested again either until the path or size changes.
        m_fileSize = pixels;
        const QString path = m_path;
        const auto ready = [this, path, pixels](const AlarmPictureCache::Picture &read) {
            // An answer for a former path, size or mode is dropped, or it would replace the
            // picture now wanted.
            if (m_drawn || m_path != path || m_fileSize != pixels)
                return;
            m_file = read;
            update();
        };
        m_file = AlarmPictureCache::picture(path, pixels, this, ready);
    }
    QPainterPath frame;
    frame.addRoundedRect(r, cornerRadius, cornerRadius);
    if (m_file && !m_file->isNull()) {
        p.save();
        p.setClipPath(frame);
        // Fills the square and lets the clip cut the rest: a 90x45 image in a 45x45 frame stays 90
        // wide and loses 22.5 on each side.
        const QSizeF filled = QSizeF(m_file->size()).scaled(r.size(), Qt::KeepAspectRatioByExpanding);
        p.drawImage(QRectF(r.center() - QPointF(filled.width() / 2, filled.height() / 2), filled), *m_file);
        p.restore();
    }
    p.setPen(QPen(m_border, borderWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
}
