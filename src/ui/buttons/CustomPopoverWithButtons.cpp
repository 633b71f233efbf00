/*
 * Builds a pop-up list of rows from stored titles, colours and sizes, and reports the chosen title
 * and the closing by signals. Most setters store a value and call setupButtons(), which throws the
 * scroller away and makes it anew with its rows. Row pointers and the scroll position therefore do
 * not outlive such a call, and scrolling or lighting a row has to come after it. Keys reach the
 * rows through the focus, which a connection to the application follows to keep the focused row in
 * sight.
 */
#include "ui/buttons/CustomPopoverWithButtons.h"

#include "ui/buttons/KeyboardRows.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpTitles.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

CustomPopoverWithButtons::CustomPopoverWithButtons(QWidget *parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setupButtons();
    followFocus();
}

// Listens to focus changes of the whole application and answers only for direct children of the
// current container, which are the rows. The scroller is looked up at each change, so the
// connection outlasts rebuilds; having this object as its context, it ends with the popover.
void CustomPopoverWithButtons::followFocus()
{
    // The row the keys lit is scrolled into sight.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && m_scroller && m_scroller->widget() && now->parentWidget() == m_scroller->widget())
            m_scroller->ensureWidgetVisible(now, 0, 0);
    });
}

// The inputs are set in the initialiser list because setupButtons() reads them at once. A
// selectedItem that matches no title leaves all rows unmarked.
CustomPopoverWithButtons::CustomPopoverWithButtons(const QStringList &items, const QString &selectedItem,
                                                       qreal width, int numberOfVisibleItems,
                                                       int shrinkLabelsAfter, QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint),
      m_viewWidth(width),
      m_buttonTitles(items),
      m_titleOfSelectedItem(selectedItem),
      m_hasSelection(true),
      m_numberOfVisibleItems(numberOfVisibleItems),
      m_charactersBeforeShrink(shrinkLabelsAfter)
{
    setupButtons();
    followFocus();
}

void CustomPopoverWithButtons::setButtonTitles(const QStringList &titles)
{
    m_buttonTitles = titles;
    setupButtons();
}

// An empty function brings the plain titles back. Selection and the chosen title go by the stored
// title, whatever name is displayed.
void CustomPopoverWithButtons::setDisplayNames(std::function<QString(const QString &)> name)
{
    m_displayName = std::move(name);
    setupButtons();
}

void CustomPopoverWithButtons::setTitleOfSelectedItem(const QString &title)
{
    m_titleOfSelectedItem = title;
    m_hasSelection = true;
    setupButtons();
}

void CustomPopoverWithButtons::setItemsBackgroundColor(const QColor &c)
{
    m_itemsBackgroundColor = c;
    setupButtons();
}

void CustomPopoverWithButtons::setItemsTextColor(const QColor &c)
{
    m_itemsTextColor = c;
    setupButtons();
}

void CustomPopoverWithButtons::setItemSelectedTextColor(const QColor &c)
{
    m_itemSelectedTextColor = c;
    setupButtons();
}

void CustomPopoverWithButtons::setItemsBackgroundHoverColor(const QColor &c)
{
    m_itemsBackgroundHoverColor = c;
    setupButtons();
}

void CustomPopoverWithButtons::setNumberOfVisibleItems(int count)
{
    m_numberOfVisibleItems = count;
    setupButtons();
}

// Rows come in the order they were made, which is that of m_buttonTitles: the first entry is the
// bottom row on screen.
QList<PopButton *> CustomPopoverWithButtons::rows() const
{
    if (!m_scroller || !m_scroller->widget())
        return {};
    return m_scroller->widget()->findChildren<PopButton *>(Qt::FindDirectChildrenOnly);
}

// Reads every input afresh. setViewWidth() and setCharactersBeforeShrink() only store their
// values, so those show from the next rebuild on.
void CustomPopoverWithButtons::setupButtons()
{
    using PopUpTitles::rowHeight;
    // The scroller owns the container and the container its rows, so this one delete frees the
    // whole old list. On the first call the pointer is null and nothing happens.
    delete m_scroller;
    const int n = int(m_buttonTitles.size());
    const int w = int(m_viewWidth);
    // With 11 visible items, 12 titles scroll and 11 do not. At a width of 100 and a scroll bar of
    // 16, the 12 rows are 84 wide, while 11 rows keep the full 100.
    const bool scrolls = n > m_numberOfVisibleItems;
    // The scroll bar stands beside the rows, never over their right edge.
    const int rowWidth = scrolls ? std::max(0, w - style()->pixelMetric(QStyle::PM_ScrollBarExtent)) : w;
    auto *container = new QWidget;
    container->setFixedSize(rowWidth, n * rowHeight);
    for (int i = 0; i < n; ++i) {
        const QString &full = m_buttonTitles.at(i);
        auto *row = new PopButton(container);
        // Position 0 is the bottom row.
        row->setGeometry(0, (n - 1 - i) * rowHeight, rowWidth, rowHeight);
        const QString shown = m_displayName ? m_displayName(full) : full;
        row->setTitle(PopUpTitles::rowText(shown, m_charactersBeforeShrink));
        row->setFullTitle(full);
        // A row shortened, by its length or its width, shows the whole in its tip.
        if (row->title() != shown || !row->showsWholeTitle())
            row->setToolTip(shown);
        row->setBackgroundHoverColor(m_itemsBackgroundHoverColor);
        row->setBackgroundColor(m_itemsBackgroundColor);
        row->setTextColor(m_itemsTextColor);
        row->setSelectedTextColor(m_itemSelectedTextColor);
        // Compared by title, so equal titles are all marked. Without a choice ever set,
        // m_hasSelection keeps each row unmarked.
        row->setIsSelected(m_hasSelection && m_titleOfSelectedItem == full);
        connect(row, &PopButton::chosen, this, &CustomPopoverWithButtons::didChangeSelection);
    }
    const int height = PopUpTitles::listHeight(n, m_numberOfVisibleItems);
    m_scroller = new QScrollArea(this);
    m_scroller->setFrameShape(QFrame::NoFrame);
    // The rows take the keys, the arrows above all; never the scroller.
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Ownership passes to the scroller here; until now the container had no parent.
    m_scroller->setWidget(container);
    m_scroller->setGeometry(0, 0, w, height);
    // The list keeps the light look whatever the theme.
    QPalette pal = m_scroller->palette();
    pal.setColor(QPalette::Window, m_itemsBackgroundColor);
    m_scroller->setPalette(pal);
    setFixedSize(w, height);
    // A child added to a window already on screen stays hidden until shown, as happens when a
    // setter rebuilds an open list.
    m_scroller->show();
}

// The count and index are the caller's and are not checked against the rows. The scroll bar itself
// holds the value within its range.
void CustomPopoverWithButtons::scrollToSelection(int itemCount, int selectedIndex)
{
    if (!m_scroller)
        return;
    m_scroller->verticalScrollBar()->setValue(
        PopUpTitles::scrollOffsetFromTop(itemCount, m_numberOfVisibleItems, selectedIndex));
}

void CustomPopoverWithButtons::highlightChoice()
{
    if (!m_scroller || !m_scroller->widget())
        return;
    for (PopButton *row : rows()) {
        if (row->isSelected()) {
            row->setFocus(Qt::PopupFocusReason);
            return;
        }
    }
    KeyboardRows::focusEnd<PopButton>(m_scroller->widget(), true, Qt::PopupFocusReason);
}

void CustomPopoverWithButtons::keyPressEvent(QKeyEvent *event)
{
    // Here only while no row has the focus, in a list opened by the pointer:
    // the light moves on from the row under it, else from the current choice.
    const QList<PopButton *> all = rows();
    const PopButton *from = nullptr;
    // The hovered row wins wherever it stands: it overwrites a selected row found earlier, and a
    // selected row found later is passed over because from is set.
    for (const PopButton *row : all) {
        if (row->isHovered())
            from = row;
        else if (row->isSelected() && !from)
            from = row;
    }
    if (m_scroller && KeyboardRows::stepInto<PopButton>(m_scroller->widget(), from, event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CustomPopoverWithButtons::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The list is shown again as it is: no row lit by the last opening.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    emit closed();
}
