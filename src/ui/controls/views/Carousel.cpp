#include "ui/controls/views/Carousel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int scrollDurationMs = 300;
constexpr qreal perspective = 500.0;

} // namespace

Carousel::Carousel(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(scrollDurationMs);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_offset = v.toReal();
        update();
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        m_offset = m_current;
        update();
    });
}

void Carousel::setDataSource(CountProvider count, ViewMaker maker)
{
    m_count = std::move(count);
    m_maker = std::move(maker);
    reloadData();
}

QWidget *Carousel::itemViewAtIndex(int index) const
{
    return index >= 0 && index < numberOfItems() ? m_views[size_t(index)] : nullptr;
}

QWidget *Carousel::makeView(int index)
{
    QWidget *view = m_maker ? m_maker(index, this) : nullptr;
    if (!view)
        view = new QWidget(this);
    view->setParent(this);
    view->hide();
    return view;
}

void Carousel::refreshPicture(int index)
{
    QWidget *view = m_views[size_t(index)];
    view->ensurePolished();
    m_pictures[size_t(index)] = view->grab(QRect(QPoint(), view->size()));
}

int Carousel::clamped(int index) const
{
    const int n = numberOfItems();
    if (n == 0)
        return 0;
    if (m_wrap)
        return ((index % n) + n) % n;
    return std::clamp(index, 0, n - 1);
}

void Carousel::setCurrent(int index, bool animated)
{
    const int previous = m_current;
    const int n = numberOfItems();
    // With wrap on, go round the shorter way.
    qreal target = index;
    if (m_wrap && n > 0) {
        qreal delta = std::fmod(index - m_offset, qreal(n));
        if (delta > n / 2.0)
            delta -= n;
        else if (delta < -n / 2.0)
            delta += n;
        target = m_offset + delta;
    }
    m_current = index;
    animateTo(target, animated);
    if (previous != m_current)
        emit currentItemIndexChanged(m_current);
}

void Carousel::animateTo(qreal offset, bool animated)
{
    m_animation->stop();
    if (animated && isVisible() && !qFuzzyCompare(offset + 1, m_offset + 1)) {
        m_animation->setStartValue(m_offset);
        m_animation->setEndValue(offset);
        m_animation->start();
    } else {
        m_offset = m_current;
    }
    update();
}

void Carousel::scrollToItemAtIndex(int index, bool animated)
{
    if (numberOfItems() == 0)
        return;
    setCurrent(clamped(index), animated);
}

void Carousel::scrollByNumberOfItems(int step, bool animated)
{
    scrollToItemAtIndex(m_current + step, animated);
}

void Carousel::insertItemAtIndex(int index, bool animated)
{
    index = std::clamp(index, 0, numberOfItems());
    m_views.insert(m_views.begin() + index, makeView(index));
    m_pictures.insert(m_pictures.begin() + index, QPixmap());
    refreshPicture(index);
    m_current = clamped(m_current);
    animateTo(m_current, animated);
}

void Carousel::removeItemAtIndex(int index, bool animated)
{
    if (index < 0 || index >= numberOfItems())
        return;
    delete m_views[size_t(index)];
    m_views.erase(m_views.begin() + index);
    m_pictures.erase(m_pictures.begin() + index);
    const int previous = m_current;
    m_current = clamped(m_current);
    animateTo(m_current, animated);
    if (previous != m_current)
        emit currentItemIndexChanged(m_current);
}

void Carousel::reloadItemAtIndex(int index, bool animated)
{
    if (index < 0 || index >= numberOfItems())
        return;
    delete m_views[size_t(index)];
    m_views[size_t(index)] = makeView(index);
    refreshPicture(index);
    animateTo(m_current, animated);
}

void Carousel::reloadData()
{
    for (QWidget *view : m_views)
        delete view;
    m_views.clear();
    m_pictures.clear();
    const int n = m_count ? std::max(0, m_count()) : 0;
    m_views.reserve(size_t(n));
    m_pictures.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        m_views.push_back(makeView(i));
        refreshPicture(i);
    }
    const int previous = m_current;
    m_current = clamped(m_current);
    animateTo(m_current, false);
    if (previous != m_current)
        emit currentItemIndexChanged(m_current);
}

void Carousel::setWrapEnabled(bool on)
{
    m_wrap = on;
    update();
}

void Carousel::setItemWidth(qreal w)
{
    m_itemWidth = std::max<qreal>(1, w);
    update();
}

void Carousel::setVisibleItems(int n)
{
    m_visibleItems = std::max(1, n);
    update();
}

void Carousel::setArc(qreal turns)
{
    m_arc = std::clamp<qreal>(turns, 0.05, 1.0);
    update();
}

void Carousel::setSpacing(qreal s)
{
    m_spacing = std::max<qreal>(0.1, s);
    update();
}

std::vector<Carousel::Placed> Carousel::placedItems() const
{
    std::vector<Placed> placed;
    const int n = numberOfItems();
    if (n == 0)
        return placed;
    const int ring = std::max(3, std::min(n, m_visibleItems));
    const qreal arc = 2 * std::numbers::pi * m_arc;
    const qreal step = arc / ring;
    const qreal halfGap = m_itemWidth * m_spacing / 2;
    const qreal radius = step < std::numbers::pi ? halfGap / std::tan(step / 2) : halfGap;
    const QPointF centre(width() / 2.0, height() / 2.0);
    for (int i = 0; i < n; ++i) {
        qreal off = i - m_offset;
        if (m_wrap) {
            off = std::fmod(off, qreal(n));
            if (off > n / 2.0)
                off -= n;
            else if (off < -n / 2.0)
                off += n;
        }
        if (std::abs(off) > m_visibleItems / 2.0)
            continue;
        const qreal angle = off * step;
        if (std::abs(angle) > arc / 2 + 1e-9)
            continue;
        const qreal x = radius * std::sin(angle);
        const qreal z = radius * std::cos(angle) - radius;
        const qreal scale = perspective / (perspective - z);
        const QSizeF size = QSizeF(m_views[size_t(i)]->size()) * scale;
        const QPointF middle(centre.x() + x * scale, centre.y());
        placed.push_back({i, QRectF(middle - QPointF(size.width() / 2, size.height() / 2), size), scale});
    }
    // Painted back to front.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) { return a.depth < b.depth; });
    return placed;
}

QRectF Carousel::itemRect(int index) const
{
    for (const Placed &p : placedItems())
        if (p.index == index)
            return p.rect;
    return {};
}

int Carousel::indexOfItemAt(const QPointF &point) const
{
    const std::vector<Placed> placed = placedItems();
    for (auto it = placed.rbegin(); it != placed.rend(); ++it)
        if (it->rect.contains(point))
            return it->index;
    return -1;
}

void Carousel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Placed &item : placedItems()) {
        p.setOpacity(std::clamp(item.depth * item.depth, 0.25, 1.0));
        p.drawPixmap(item.rect, m_pictures[size_t(item.index)], QRectF(m_pictures[size_t(item.index)].rect()));
    }
}

void Carousel::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const int index = indexOfItemAt(event->position());
    if (index < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    emit itemSelected(index);
    if (m_centerWhenSelected)
        scrollToItemAtIndex(index, true);
}

void Carousel::keyPressEvent(QKeyEvent *event)
{
    if (!m_scrollEnabled) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        scrollByNumberOfItems(-1, true);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        scrollByNumberOfItems(1, true);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Carousel::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    const int d = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    if (!m_scrollEnabled || d == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    scrollByNumberOfItems(d > 0 ? -1 : 1, true);
}
