/*
 * Shows a row of page knobs on a rounded background and keeps one page selected. The knobs are
 * thrown away and rebuilt by layOut whenever the count, the spacing or the size changes, so
 * whatever must outlast them is held here: the selected page, the colours and whether the control
 * is on. A press on a knob comes back through its signal, moves the selection and then goes out as
 * actionSent. While the knobs live, their status is what indexOfSelectedItem reads.
 */
#include "ui/controls/navigation/PageControlView.h"

#include "ui/controls/navigation/PageControlKnobView.h"
#include "ui/controls/ViewAlpha.h"

#include <QEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>

PageControlView::PageControlView(QWidget *parent) : QWidget(parent), m_alpha(new ViewAlpha(this))
{
    layOut();
}

// The last argument is how far a change reaches: layOut rebuilds the knobs, updateKnobs hands them
// new values, and update only repaints the background and border.
#define TP_PAGE_SETTER(name, member, type, after)                                                                      \
    void PageControlView::name(type v)                                                                               \
    {                                                                                                                  \
        member = v;                                                                                                    \
        after();                                                                                                       \
    }
TP_PAGE_SETTER(setDistanceBetweenKnobs, m_distanceBetweenKnobs, qreal, layOut)
TP_PAGE_SETTER(setInsetKnobHeight, m_insetKnobHeight, qreal, layOut)
TP_PAGE_SETTER(setDistributeHorizontaly, m_distribute, bool, layOut)
TP_PAGE_SETTER(setCircleBackgroundColor, m_circleBackgroundColor, const QColor &, updateKnobs)
TP_PAGE_SETTER(setCircleBorderWidth, m_circleBorderWidth, qreal, updateKnobs)
TP_PAGE_SETTER(setCircleBorderColor, m_circleBorderColor, const QColor &, updateKnobs)
TP_PAGE_SETTER(setCircleSelectedColor, m_circleSelectedColor, const QColor &, updateKnobs)
TP_PAGE_SETTER(setCircleSelectedBorderColor, m_circleSelectedBorderColor, const QColor &, updateKnobs)
TP_PAGE_SETTER(setCircleHoverBorderColor, m_circleHoverBorderColor, const QColor &, updateKnobs)
TP_PAGE_SETTER(setCircleInsetPercent, m_circleInsetPercent, qreal, updateKnobs)
TP_PAGE_SETTER(setViewBorderColor, m_viewBorderColor, const QColor &, update)
TP_PAGE_SETTER(setViewBorderWidth, m_viewBorderWidth, qreal, update)
TP_PAGE_SETTER(setViewBackgroundColor, m_viewBackgroundColor, const QColor &, update)
TP_PAGE_SETTER(setViewCornerRadius, m_viewCornerRadius, qreal, update)
#undef TP_PAGE_SETTER

void PageControlView::setNumberOfPages(int n)
{
    // A negative count becomes 0, which leaves the control without knobs.
    m_numberOfPages = std::max(0, n);
    layOut();
}

// Wraps a page past the end: with 3 pages, 7 becomes 1. The sign is kept, so -1 stays -1 there and
// matches no knob.
int PageControlView::reduced(int page) const
{
    // No pages leave nothing to reduce by.
    return m_numberOfPages > 0 ? page % m_numberOfPages : 0;
}

void PageControlView::setSelectedPage(int page)
{
    // Only stored: the knobs on screen keep their status until the next layOut. Use
    // setIndexOfSelectedItem to mark them at once.
    m_selectedPage = reduced(page);
}

QSizeF PageControlView::knobSize() const
{
    const qreal W = width();
    const qreal H = height();
    const int n = m_numberOfPages;
    // The inset is the percentage of the height left free: a height of 20 with an inset of 20
    // gives knobs of 16.
    const qreal k = H * (100 - m_insetKnobHeight) / 100;
    if (n > 0 && n * k > W) {
        // A single knob shrinks to the width; a row shares what the spacing leaves.
        const qreal side = n == 1 ? W : (W - n * m_distanceBetweenKnobs) / (n - 1);
        // Spacing that adds up to more than the width would make the side negative.
        const qreal s = std::max<qreal>(0, side);
        return {s, s};
    }
    return {k, k};
}

void PageControlView::layOut()
{
    // The old knobs are deleted at once, so a pointer to a knob must not be used after anything
    // that lays out again, a resize included.
    qDeleteAll(m_pages);
    m_pages.clear();
    const int n = m_numberOfPages;
    if (n <= 0)
        return;
    const QSizeF k = knobSize();
    const qreal W = width();
    const qreal H = height();
    qreal gap;
    qreal x;
    if (m_distribute) {
        // Equal gaps, the two ends included: three knobs of 20 in a width of 100 leave 40 for four
        // gaps of 10, and start at 10, 40 and 70.
        gap = (W - n * k.width()) / (n + 1);
        x = gap;
    } else {
        gap = m_distanceBetweenKnobs;
        // Fixed gaps with the row centred: the same three knobs with a gap of 5 take 70, so the
        // first starts at 15.
        x = (W - (n * k.width() + (n - 1) * gap)) / 2;
    }
    const qreal y = (H - k.height()) / 2;
    for (int i = 0; i < n; ++i) {
        auto *knob = new PageControlKnobView(this);
        // Rounded for each knob from the exact x, so rounding errors do not add up along the row.
        knob->setGeometry(QRectF(QPointF(x, y), k).toRect());
        knob->setId(i);
        m_pages << knob;
        connect(knob, &PageControlKnobView::pressed, this, &PageControlView::aKnobHasBeenSelected);
        x += k.width() + gap;
    }
    updateKnobs();
    for (PageControlKnobView *knob : std::as_const(m_pages)) {
        knob->setCurrentStatus(knob->id() == m_selectedPage ? PageControlKnobView::Status::selected
                                                            : PageControlKnobView::Status::inactive);
        // A child made after its parent is already on screen stays hidden until it is shown.
        knob->show();
    }
}

void PageControlView::updateKnobs()
{
    for (PageControlKnobView *knob : std::as_const(m_pages)) {
        knob->circleBackgroundColor = m_circleBackgroundColor;
        knob->circleSelectedColor = m_circleSelectedColor;
        knob->circleBorderColor = m_circleBorderColor;
        knob->circleBorderWidth = m_circleBorderWidth;
        knob->circleSelectedBorderColor = m_circleSelectedBorderColor;
        knob->circleHoverBorderColor = m_circleHoverBorderColor;
        knob->circleInsetPercent = m_circleInsetPercent;
        // Switches the knobs off explicitly, and Qt then keeps them off even when the view is
        // enabled again; it takes another call with m_isOn true to wake them.
        knob->setEnabled(m_isOn);
        knob->update();
    }
}

int PageControlView::indexOfSelectedItem()
{
    // Reads the selection from the knobs and writes it back to m_selectedPage, which is why the
    // method is not const. Without a selected knob it gives -1 and leaves the stored page alone.
    for (PageControlKnobView *knob : std::as_const(m_pages)) {
        if (knob->currentStatus() == PageControlKnobView::Status::selected) {
            m_selectedPage = reduced(knob->id());
            return knob->id();
        }
    }
    return -1;
}

void PageControlView::markSelected(int id)
{
    // Each knob is set, so the old selection and a hover are cleared in the same pass. An id that
    // no knob has leaves them all inactive.
    for (PageControlKnobView *knob : std::as_const(m_pages))
        knob->setCurrentStatus(knob->id() == id ? PageControlKnobView::Status::selected
                                                : PageControlKnobView::Status::inactive);
}

void PageControlView::setIndexOfSelectedItem(int index)
{
    m_selectedPage = reduced(index);
    markSelected(index);
}

void PageControlView::setOn(bool on)
{
    // Set before updateKnobs, which reads it to enable or disable the knobs.
    m_isOn = on;
    m_alphaValue = on ? 1.0 : 0.7;
    m_alpha->set(m_alphaValue);
    updateKnobs();
    update();
}

void PageControlView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Makes setEnabled on the view act like setOn, so the alpha and the knobs follow. When the two
    // already agree nothing is redone.
    if (event->type() == QEvent::EnabledChange && isEnabled() != m_isOn)
        setOn(isEnabled());
}

void PageControlView::aKnobHasBeenSelected(PageControlKnobView *knob)
{
    if (!m_isOn)
        return;
    // The selection is complete before the signal goes out, so a receiver that asks for the index
    // gets the new page. It also moves when nothing is connected; then only the signal is replaced
    // by the message.
    m_selectedPage = reduced(knob->id());
    markSelected(knob->id());
    if (!isSignalConnected(QMetaMethod::fromSignal(&PageControlView::actionSent))) {
        QTextStream(stdout) << "Are you sure you didn't forget to connect an action to this control?\n";
        return;
    }
    emit actionSent();
}

void PageControlView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Positions and knob sizes both come from the view's size; the selection returns from
    // m_selectedPage.
    layOut();
}

void PageControlView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The border is centred on its path, so half its width is taken off each side to keep it
    // inside: a border of 2 is inset by 1.
    const qreal half = m_viewBorderWidth / 2;
    p.setPen(m_viewBorderWidth > 0 ? QPen(m_viewBorderColor, m_viewBorderWidth) : QPen(Qt::NoPen));
    p.setBrush(m_viewBackgroundColor);
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), m_viewCornerRadius, m_viewCornerRadius);
}
