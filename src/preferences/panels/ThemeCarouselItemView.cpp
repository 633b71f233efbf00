#include "preferences/panels/ThemeCarouselItemView.h"

#include "preferences/panels/ThemesSample.h"
#include "ui/controls/views/DotView.h"

#include <QPainter>

ThemeCarouselItemView::ThemeCarouselItemView(const ThemesSample &sample, int index, int size, QWidget *parent)
    : QWidget(parent), m_image(sample.image()), m_size(size)
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(size, size + 10);
    if (index == 0) {
        auto *dot = new DotView(QRect(size / 2 - 3, size + 3, 6, 6), this);
        dot->setObjectName(QStringLiteral("currentLookDot"));
    }
    if (!sample.isDefault) {
        auto *dot = new DotView(QRect(size / 2 - 2, size + 3, 3, 3), this);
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
    // Fitted into the square, never enlarged past it.
    const QSizeF fitted = QSizeF(m_image.size()).scaled(QSizeF(m_size, m_size), Qt::KeepAspectRatio);
    const QRectF target(QPointF((m_size - fitted.width()) / 2, (m_size - fitted.height()) / 2), fitted);
    p.drawImage(target, m_image);
}
