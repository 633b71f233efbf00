#include "preferences/panels/ThemeCarouselItemView.h"

#include "preferences/panels/ThemesSample.h"
#include "ui/controls/views/DotView.h"

#include <QPainter>

namespace {

// The item is laid out with y counting up from its bottom edge; this is where
// such a rectangle lies in the widget, whose y counts down.
QRect fromBottomUp(const QRect &up, int itemHeight)
{
    return {up.x(), itemHeight - up.y() - up.height(), up.width(), up.height()};
}

} // namespace

ThemeCarouselItemView::ThemeCarouselItemView(const ThemesSample &sample, int index, int width, int height,
                                             QWidget *parent)
    : QWidget(parent), m_image(sample.image()), m_pictureSize(width, height)
{
    setAttribute(Qt::WA_TranslucentBackground);
    const int itemHeight = height + dotsBand;
    resize(width, itemHeight);
    // The picture fills the bottom of the item; the dots sit in the band above.
    if (index == 0) {
        auto *dot = new DotView(fromBottomUp(QRect(width / 2 - 3, height + 3, 6, 6), itemHeight), this);
        dot->setObjectName(QStringLiteral("currentLookDot"));
    }
    if (!sample.isDefault) {
        auto *dot = new DotView(fromBottomUp(QRect(width / 2 - 2, height + 3, 3, 3), itemHeight), this);
        dot->setObjectName(QStringLiteral("userThemeDot"));
        dot->setColor(Qt::green);
    }
}

void ThemeCarouselItemView::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Fitted into the picture's box, never enlarged past it.
    const QSizeF box(m_pictureSize);
    const QSizeF fitted = QSizeF(m_image.size()).scaled(box, Qt::KeepAspectRatio);
    const QRectF target(QPointF((box.width() - fitted.width()) / 2, dotsBand + (box.height() - fitted.height()) / 2),
                        fitted);
    p.drawImage(target, m_image);
}
