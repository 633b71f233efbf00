/*
 * Slides by laying a child widget over the stack that paints a picture of the old page, while the
 * real new page is moved beside it. slideTo ends a running slide, pictures the old page, switches
 * the index and only then starts the animation. The overlay deletes itself at the end, and its
 * destructor puts the page back.
 */
#include "preferences/customize/PageSlideTransition.h"

#include <QPainter>
#include <QStackedWidget>

PageSlideTransition::PageSlideTransition(QStackedWidget *stack, QPixmap from, Direction direction)
    : QWidget(stack),
      m_from(std::move(from)),
      m_direction(direction),
      m_page(stack->currentWidget())
{
    // Clicks during the slide go through the overlay to the live page below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(stack->rect());
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(durationMs);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { step(v.toReal()); });
    connect(&m_animation, &QVariantAnimation::finished, this, &QObject::deleteLater);
}

PageSlideTransition::~PageSlideTransition()
{
    // The pointer is null if the page was destroyed before the slide.
    if (m_page)
        m_page->setGeometry(m_pageGeometry);
}

void PageSlideTransition::endSlides(QStackedWidget *stack)
{
    // Deleted at once, not with deleteLater, so the page is back in place before the caller goes
    // on.
    for (PageSlideTransition *running : stack->findChildren<PageSlideTransition *>(Qt::FindDirectChildrenOnly))
        delete running;
}

void PageSlideTransition::slideTo(QStackedWidget *stack, int index, Direction direction)
{
    endSlides(stack);
    QWidget *old = stack->currentWidget();
    const bool animate = stack->isVisible() && !stack->size().isEmpty() && old && index != stack->currentIndex();
    QPixmap from;
    if (animate) {
        // Pages draw on the area's own background: keep what they leave clear.
        from = QPixmap(old->size() * stack->devicePixelRatioF());
        from.setDevicePixelRatio(stack->devicePixelRatioF());
        from.fill(Qt::transparent);
        old->render(&from, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    stack->setCurrentIndex(index);
    if (!animate || !stack->currentWidget())
        return;
    auto *slide = new PageSlideTransition(stack, from, direction);
    // Showing lays the stack out again, which would put the page back: the
    // page is taken where the layout puts it, and moved only then.
    slide->show();
    slide->raise();
    slide->m_pageGeometry = slide->m_page->geometry();
    slide->step(0);
    slide->m_animation.start();
}

void PageSlideTransition::step(qreal progress)
{
    // One shift drives both pages. At width 800 and progress 0.25, moving right puts the picture
    // at 200 and the page at -600; moving left puts them at -200 and 600.
    const qreal sign = m_direction == Direction::Right ? 1.0 : -1.0;
    m_shift = sign * progress * width();
    if (m_page)
        m_page->move(m_pageGeometry.topLeft() + QPoint(qRound(m_shift - sign * width()), 0));
    update();
}

void PageSlideTransition::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(QPointF(m_shift, 0), m_from);
}
