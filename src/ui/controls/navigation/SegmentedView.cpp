/*
 * Builds a row of toggle segments from a list of titles and remembers which titles are chosen. The
 * look setters, the title setter and a resize all end in setupLayers, which throws the cells away
 * and makes new ones from the stored properties. The view's choice is kept as title strings, so it
 * outlives the cells. A click goes from the cell to didSelectItemWithTitle, which changes the
 * strings, hands the result back to the cells and then sends the action.
 */
#include "ui/controls/navigation/SegmentedView.h"

#include "ui/controls/navigation/SegmentedViewCell.h"
#include "ui/controls/ViewAlpha.h"
#include "ui/theme/Ink.h"

#include <QEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QPainterPath>

// The default titles get their cells at once. The default selected title matches neither of them,
// so no segment starts chosen.
SegmentedView::SegmentedView(QWidget *parent) : QWidget(parent), m_alpha(new ViewAlpha(this))
{
    setupLayers();
}

#define TP_SEGMENTED_SETTER(name, member, type)                                                                        \
    void SegmentedView::name(type v)                                                                                 \
    {                                                                                                                  \
        member = v;                                                                                                    \
        setupLayers();                                                                                                 \
    }
// Each of these stores its value and rebuilds the whole row, so setting three properties rebuilds
// it three times.
TP_SEGMENTED_SETTER(setBorderColor, m_borderColor, const QColor &)
TP_SEGMENTED_SETTER(setTextColor, m_textColor, const QColor &)
TP_SEGMENTED_SETTER(setSelectionColor, m_selectionColor, const QColor &)
TP_SEGMENTED_SETTER(setBorderWidth, m_borderWidth, qreal)
TP_SEGMENTED_SETTER(setCornerRadius, m_cornerRadius, qreal)
TP_SEGMENTED_SETTER(setBackgroundColor, m_backgroundColor, const QColor &)
#undef TP_SEGMENTED_SETTER

void SegmentedView::setButtonTitles(const QString &titles)
{
    // The choice is left alone: a chosen title missing from the new list stays stored but marks no
    // segment. "A||B" makes three segments, the middle one untitled.
    m_buttonTitles = titles;
    // Empty parts are titles too.
    m_items = titles.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    setupLayers();
}

// Changes the stored strings only; the cells show it after updateCustomCells or setupLayers, which
// is why setIndexOfSelectedItem rebuilds afterwards.
void SegmentedView::setSelectedItem(const QString &title)
{
    m_selectedItem = title;
    m_selectedItems = {title};
}

// Walks the titles rather than the choice, so the parts come in row order: with A|B|C, choosing C
// and then A gives "A|C". Chosen titles that are not in the row are left out, and one stored twice
// is written twice.
QString SegmentedView::selectedItemsAsString() const
{
    QStringList parts;
    for (const QString &title : m_items) {
        const int n = int(m_selectedItems.count(title));
        for (int i = 0; i < n; ++i)
            parts << title;
    }
    return parts.join(QLatin1Char('|'));
}

int SegmentedView::indexOfSelectedItem() const
{
    return int(m_items.indexOf(m_selectedItem));
}

// Replaces the whole choice, in multiple mode too, and sends no action; only clicks and keys do.
void SegmentedView::setIndexOfSelectedItem(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    setSelectedItem(m_items.at(index));
    setupLayers();
}

void SegmentedView::setOn(bool on)
{
    m_isOn = on;
    // Not faded as a whole: a faded row hid which segments are chosen and
    // its titles could not be read. Each segment draws itself switched off.
    m_alpha->animateTo(1.0);
    updateEnabledState();
    update();
}

qreal SegmentedView::alphaValue() const
{
    return m_alpha->target();
}

void SegmentedView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Also reached when a parent is enabled or disabled, as isEnabled counts the parents. The
    // comparison skips the work when the view already agrees.
    if (event->type() == QEvent::EnabledChange && isEnabled() != m_isOn)
        setOn(isEnabled());
}

void SegmentedView::updateEnabledState()
{
    for (SegmentedViewCell *c : std::as_const(m_cells))
        c->setIsOn(m_isOn);
}

void SegmentedView::updateCustomCells()
{
    for (SegmentedViewCell *c : std::as_const(m_cells))
        c->setIsSelected(m_selectedItems.contains(c->title()));
}

// The hash has no order, but children are listed as they were made, which is left to right.
QList<SegmentedViewCell *> SegmentedView::cellsInOrder() const
{
    QList<SegmentedViewCell *> out;
    for (QObject *o : children())
        if (auto *c = qobject_cast<SegmentedViewCell *>(o))
            out << c;
    return out;
}

void SegmentedView::setupLayers()
{
    // The loop runs over a copy, so deleting children does not disturb it. Cell pointers obtained
    // earlier are invalid from here on, so this must not run while a cell is still handling its
    // own click.
    for (SegmentedViewCell *c : cellsInOrder())
        delete c;
    m_cells.clear();
    // The segments abut and share the control's rounded outline.
    if (m_cornerRadius > 0 && width() > 0 && height() > 0) {
        QPainterPath outline;
        outline.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
        setMask(QRegion(outline.toFillPolygon().toPolygon()));
    } else {
        clearMask();
    }
    const int n = int(m_items.size());
    if (n == 0)
        return;
    const qreal w = qreal(width()) / n;
    // Made anew, the segments go where the view stands in the Tab order:
    // after the last stop before it (Qt orders only widgets that take focus).
    QWidget *before = previousInFocusChain();
    // The focus chain is a ring, so the walk ends at this view at the latest when nothing else
    // takes focus.
    while (before != this && before->focusPolicy() == Qt::NoFocus)
        before = before->previousInFocusChain();
    for (int i = 0; i < n; ++i) {
        auto *c = new SegmentedViewCell(this);
        // Edge to edge, no two segments sharing a pixel.
        const int left = qRound(w * i);
        // Both edges are rounded from the same formula, so neighbours meet exactly: 100 wide with
        // 3 titles gives left edges 0, 33 and 67 and widths 33, 34 and 33.
        c->setGeometry(left, 0, qRound(w * (i + 1)) - left, height());
        if (before != this)
            QWidget::setTabOrder(before, c);
        before = c;
        c->setTitle(m_items[i]);
        c->setBackgroundColor(m_backgroundColor);
        c->setBackgroundSelectedColor(m_selectionColor);
        c->setTextColor(m_textColor);
        c->setIsOn(m_isOn);
        c->setIsSelected(m_selectedItems.contains(m_items[i]));
        c->setFocusGround(m_focusGround);
        connect(c, &SegmentedViewCell::didSelectItemWithTitle, this, &SegmentedView::didSelectItemWithTitle);
        // A child made after its parent is on screen stays hidden until it is shown.
        c->show();
        m_cells.insert(m_items[i], c);
    }
    update();
}

void SegmentedView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    setupLayers();
}

void SegmentedView::didSelectItemWithTitle(const QString &title, bool isSelected)
{
    // The cell has already toggled itself. In single mode a click on the chosen segment thus
    // arrives as switched off, yet its title is kept and updateCustomCells turns the cell on
    // again.
    if (m_single) {
        m_selectedItem = title;
        m_selectedItems = {title};
    } else if (isSelected) {
        m_selectedItems << title;
    } else {
        m_selectedItems.removeAll(title);
    }
    updateCustomCells();
    if (isSignalConnected(QMetaMethod::fromSignal(&SegmentedView::actionSent)))
        emit actionSent();
}

void SegmentedView::paintEvent(QPaintEvent *)
{
    if (m_borderWidth <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so moving the path in by half the width keeps the whole line
    // inside: a width of 2 moves it by 1.
    const qreal half = m_borderWidth / 2;
    if (m_isOn)
        p.setPen(QPen(m_borderColor, m_borderWidth));
    else
        p.setPen(QPen(Ink::of(this, m_borderColor, Ink::Kind::Mark, Ink::State::SwitchedOff), m_borderWidth));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), m_cornerRadius, m_cornerRadius);
}
