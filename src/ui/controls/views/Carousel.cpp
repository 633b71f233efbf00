/*
 * Lays items on a ring, projects those in sight with a simple perspective and paints grabbed
 * pictures of them back to front. Scrolling goes through setCurrent, which changes m_current at
 * once and lets animateTo bring m_offset, the fractional index drawn at the front, after it.
 * placedItems turns m_offset into rectangles that painting, hit tests and itemRect share, so they
 * agree on where an item is. m_views and m_pictures are parallel lists, filled by viewAt and
 * emptied by dropView, and must be resized together.
 */
#include "ui/controls/views/Carousel.h"

#include "ui/buttons/FocusMark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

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
    // A wrapped run can end outside the index range, such as at 10 in a ring of 10. Going back to
    // 0 shows no jump, as offsetOf works modulo the count.
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        m_offset = m_current;
        dropFarViews();
        update();
    });
}

void Carousel::setDataSource(CountProvider count, ViewMaker maker)
{
    m_count = std::move(count);
    m_maker = std::move(maker);
    reloadData();
}

// Null for an index out of range. The carousel may delete the view on a later scroll or reload, so
// the pointer is not for keeping.
QWidget *Carousel::itemViewAtIndex(int index) const
{
    return index >= 0 && index < numberOfItems() ? viewAt(index) : nullptr;
}

int Carousel::madeItemViews() const
{
    return int(std::count_if(m_views.cbegin(), m_views.cend(), [](const QWidget *v) { return v != nullptr; }));
}

QWidget *Carousel::viewAt(int index) const
{
    // The index is not checked here, so callers pass a valid one. The reference into the list is
    // held while the maker runs, which must therefore not insert, remove or reload items.
    QWidget *&view = m_views[size_t(index)];
    if (view)
        return view;
    // The views are the carousel's children; only their making needs it
    // as a parent.
    auto *self = const_cast<Carousel *>(this);
    view = m_maker ? m_maker(index, self) : nullptr;
    if (!view)
        view = new QWidget(self);
    view->setParent(self);
    view->hide();
    view->ensurePolished();
    // A snapshot: later changes in the view show only once it is dropped and made again, as
    // reloadItemAtIndex does.
    m_pictures[size_t(index)] = view->grab(QRect(QPoint(), view->size()));
    return view;
}

const QPixmap &Carousel::pictureAt(int index) const
{
    viewAt(index);
    return m_pictures[size_t(index)];
}

void Carousel::dropView(int index)
{
    delete std::exchange(m_views[size_t(index)], nullptr);
    m_pictures[size_t(index)] = QPixmap();
}

void Carousel::dropFarViews()
{
    // Kept up to a whole ring's width from the front, so a step back and
    // forth remakes nothing.
    const qreal keep = std::max<qreal>(m_visibleItems, 4);
    // With 15 visible and item 20 in front, items 0 to 4 are dropped while 5, exactly 15 away,
    // stays.
    for (int i = 0; i < numberOfItems(); ++i)
        if (m_views[size_t(i)] && std::abs(offsetOf(i)) > keep)
            dropView(i);
}

qreal Carousel::offsetOf(int index) const
{
    const int n = numberOfItems();
    qreal off = index - m_offset;
    if (m_wrap && n > 0) {
        off = std::fmod(off, qreal(n));
        if (off > n / 2.0)
            off -= n;
        else if (off < -n / 2.0)
            off += n;
    }
    return off;
}

int Carousel::clamped(int index) const
{
    const int n = numberOfItems();
    if (n == 0)
        return 0;
    // The second modulo is for negative input: -1 of 5 gives -1, then 4.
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
        // From 9 to 0 in a ring of 10, delta turns from -9 into 1 and the target is 10, one step
        // forwards. Measuring from m_offset lets a move begun in mid-animation go on from what is
        // drawn.
        qreal delta = std::fmod(index - m_offset, qreal(n));
        if (delta > n / 2.0)
            delta -= n;
        else if (delta < -n / 2.0)
            delta += n;
        target = m_offset + delta;
    }
    // Set before animateTo, which jumps to m_current, not to the offset passed, when it does not
    // animate.
    m_current = index;
    animateTo(target, animated);
    if (previous != m_current)
        emit currentItemIndexChanged(m_current);
}

void Carousel::animateTo(qreal offset, bool animated)
{
    m_animation->stop();
    // The added 1 is for index 0, as qFuzzyCompare is no use against zero.
    if (animated && isVisible() && !qFuzzyCompare(offset + 1, m_offset + 1)) {
        m_animation->setStartValue(m_offset);
        m_animation->setEndValue(offset);
        m_animation->start();
    } else {
        m_offset = m_current;
        dropFarViews();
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
    // Counts from m_current, not from the offset drawn, so quick repeated steps add up while the
    // picture is still moving.
    scrollToItemAtIndex(m_current + step, animated);
}

void Carousel::insertItemAtIndex(int index, bool animated)
{
    index = std::clamp(index, 0, numberOfItems());
    m_views.insert(m_views.begin() + index, nullptr);
    m_pictures.insert(m_pictures.begin() + index, QPixmap());
    m_current = clamped(m_current);
    animateTo(m_current, animated);
}

void Carousel::removeItemAtIndex(int index, bool animated)
{
    if (index < 0 || index >= numberOfItems())
        return;
    dropView(index);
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
    dropView(index);
    animateTo(m_current, animated);
}

void Carousel::reloadData()
{
    for (QWidget *view : m_views)
        delete view;
    const int n = m_count ? std::max(0, m_count()) : 0;
    m_views.assign(size_t(n), nullptr);
    m_pictures.assign(size_t(n), QPixmap());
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
    dropFarViews();
    update();
}

void Carousel::setArc(qreal turns)
{
    // The lower limit keeps the step above zero, since placedItems divides by the tangent of half
    // of it.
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
    // At least three places keep the step at 120 degrees or less, so the tangent below stays
    // finite. On a full turn 15 places are 24 degrees apart, which with the default width and
    // spacing makes the radius about 395.
    const int ring = std::max(3, std::min(n, m_visibleItems));
    const qreal arc = 2 * std::numbers::pi * m_arc;
    const qreal step = arc / ring;
    const qreal halfGap = m_itemWidth * m_spacing / 2;
    const qreal radius = step < std::numbers::pi ? halfGap / std::tan(step / 2) : halfGap;
    const QPointF centre(width() / 2.0, height() / 2.0);
    // Only the indices within half the visible count of the front can be
    // in sight: those are visited, not every item.
    const int reach = m_visibleItems / 2 + 1;
    const int front = int(std::floor(m_offset));
    std::vector<int> near;
    // One more on the far side, because m_offset lies between front and front + 1. In a short ring
    // several k give the same index, such as -1 and 4 of 5, hence the search.
    for (int k = front - reach; k <= front + reach + 1; ++k) {
        const int i = m_wrap ? ((k % n) + n) % n : k;
        if (i >= 0 && i < n && std::find(near.cbegin(), near.cend(), i) == near.cend())
            near.push_back(i);
    }
    // In index order first, so that the stable sort below keeps items of equal depth in a fixed
    // order, however wrapping visited them.
    std::sort(near.begin(), near.end());
    for (int i : near) {
        const qreal off = offsetOf(i);
        if (std::abs(off) > m_visibleItems / 2.0)
            continue;
        const qreal angle = off * step;
        // Without wrap a short list can reach past the arc: 5 items on a full turn lie 72 degrees
        // apart, so one 3 steps away would sit at 216, beyond 180, and is hidden.
        if (std::abs(angle) > arc / 2 + 1e-9)
            continue;
        const qreal x = radius * std::sin(angle);
        const qreal z = radius * std::cos(angle) - radius;
        const qreal scale = perspective / (perspective - z);
        // The view's own size counts here; m_itemWidth only affects the radius.
        const QSizeF size = QSizeF(viewAt(i)->size()) * scale;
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
    const std::vector<Placed> placed = placedItems();
    const Placed *front = nullptr;
    for (const Placed &item : placed) {
        // Opacity is the square of the scale, down to a quarter: 0.8 gives 0.64, while 0.5 and
        // less give 0.25.
        p.setOpacity(std::clamp(item.depth * item.depth, 0.25, 1.0));
        const QPixmap &picture = pictureAt(item.index);
        p.drawPixmap(item.rect, picture, QRectF(picture.rect()));
        if (!front || item.depth > front->depth)
            front = &item;
    }
    // The keyboard moves the item in front; the mark goes round it, on the
    // ground beside it, so it reads whatever the picture holds.
    if (front) {
        p.setOpacity(1.0);
        FocusMark::drawIfFocused(p, this, 10, front->rect.adjusted(-4, -4, 4, 4));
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
    // A slot may change the list here; scrollToItemAtIndex checks the index against the count
    // again.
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
    // The stronger axis decides, vertical on a tie. Each event moves one item however large the
    // delta, so 120 and 360 both go one back.
    const int d = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    if (!m_scrollEnabled || d == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    scrollByNumberOfItems(d > 0 ? -1 : 1, true);
}
