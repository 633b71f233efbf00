#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <vector>

class QVariantAnimation;

// A ring of item views seen from the front, the current item in the middle.
// The owner supplies the count and a view per index; the carousel keeps the
// views as hidden children and paints their pictures, farther ones smaller
// and behind. Views and their pictures are made only for the items in sight
// (or asked for by index) and let go once the ring has turned well past
// them, so ten thousand items cost what the few shown cost. The current
// index changes at once on every move (arrow keys, a click on an item, the
// wheel, scrollToItemAtIndex); the picture follows with a short animation.
// Insert and remove keep the current index as a number, clamped to the new
// count.
class Carousel : public QWidget
{
    Q_OBJECT
public:
    using CountProvider = std::function<int()>;
    // A new view for the index, parented by the carousel's caller to `parent`.
    using ViewMaker = std::function<QWidget *(int index, QWidget *parent)>;

    explicit Carousel(QWidget *parent = nullptr);

    // Asks for the count; views are asked for as they come into sight.
    void setDataSource(CountProvider count, ViewMaker maker);

    int numberOfItems() const { return int(m_views.size()); }
    int currentItemIndex() const { return m_current; }
    // The item's view, made now if it is not yet.
    QWidget *itemViewAtIndex(int index) const;
    // How many item views exist now.
    int madeItemViews() const;

    // Brings the item to the front; with wrap on, a stray index wraps round.
    void scrollToItemAtIndex(int index, bool animated);
    // Steps one item forwards or back, wrapping round when wrap is on.
    void scrollByNumberOfItems(int step, bool animated);

    // The data source already counts the new item / no longer counts the old.
    void insertItemAtIndex(int index, bool animated);
    void removeItemAtIndex(int index, bool animated);
    void reloadItemAtIndex(int index, bool animated);
    void reloadData();

    bool isWrapEnabled() const { return m_wrap; }
    void setWrapEnabled(bool on);
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool on) { m_scrollEnabled = on; }
    bool centerItemWhenSelected() const { return m_centerWhenSelected; }
    void setCenterItemWhenSelected(bool on) { m_centerWhenSelected = on; }
    qreal itemWidth() const { return m_itemWidth; }
    void setItemWidth(qreal w);
    int visibleItems() const { return m_visibleItems; }
    void setVisibleItems(int n);
    // Fraction of a full turn the ring spans (default 1), and the distance
    // between neighbours at the front as a share of the item width (default 1.4).
    qreal arc() const { return m_arc; }
    void setArc(qreal turns);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal s);

    // Where the item is painted now, in widget coordinates; empty when hidden.
    QRectF itemRect(int index) const;
    // The front-most item painted at the point, or -1.
    int indexOfItemAt(const QPointF &point) const;

    QSize sizeHint() const override { return {500, 220}; }

signals:
    void currentItemIndexChanged(int index);
    // A click on an item, before it is centred.
    void itemSelected(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    struct Placed
    {
        int index;
        QRectF rect;
        qreal depth; // 1 at the front, smaller behind
    };
    std::vector<Placed> placedItems() const;
    // The item's distance from the front, the short way round when wrapping.
    qreal offsetOf(int index) const;
    QWidget *viewAt(int index) const;
    const QPixmap &pictureAt(int index) const;
    void dropView(int index);
    // Lets go of the views the ring has turned well past.
    void dropFarViews();
    int clamped(int index) const;
    void setCurrent(int index, bool animated);
    void animateTo(qreal offset, bool animated);

    CountProvider m_count;
    ViewMaker m_maker;
    // One slot per item; empty until the item is in sight. Filled from const
    // look-ups, as painting and hit tests are what bring an item into sight.
    mutable std::vector<QWidget *> m_views;
    mutable std::vector<QPixmap> m_pictures;
    int m_current = 0;
    qreal m_offset = 0; // the index drawn at the front, fractional while moving
    QVariantAnimation *m_animation = nullptr;

    bool m_wrap = false;
    bool m_scrollEnabled = true;
    bool m_centerWhenSelected = true;
    qreal m_itemWidth = 120;
    int m_visibleItems = 15;
    qreal m_arc = 1.0;
    qreal m_spacing = 1.4;
};
