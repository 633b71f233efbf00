/*
 * Keeps a stack of pages, its knobs and two optional step buttons in agreement. Knob and button
 * clicks change the stack's current index, and its currentChanged signal leads to didSelect, which
 * with animation on updates knobs and buttons and slides the page in. Added or removed pages lead
 * to a recount. m_shownIndex remembers the page to put back at the origin, while
 * m_prevTabViewIndex gives the slide its direction.
 */
#include "ui/controls/navigation/TabsPageControlView.h"

#include "ui/controls/navigation/PageControlKnobView.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPropertyAnimation>
#include <QStackedWidget>

TabsPageControlView::TabsPageControlView(QWidget *parent) : PageControlView(parent) {}

void TabsPageControlView::setTabView(QStackedWidget *tabs)
{
    if (m_tabView)
        disconnect(m_tabView, nullptr, this, nullptr);
    m_tabView = tabs;
    m_filteredTabs = tabs;
    if (!tabs)
        return;
    connect(tabs, &QStackedWidget::currentChanged, this, &TabsPageControlView::didSelect);
    connect(tabs, &QStackedWidget::widgetRemoved, this, &TabsPageControlView::tabViewDidChangeNumberOfTabViewItems);
    // A stack announces no added page; its child events, checked once the page is in, stand in.
    tabs->installEventFilter(this);
    tabViewDidChangeNumberOfTabViewItems();
}

bool TabsPageControlView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_filteredTabs && event->type() == QEvent::ChildAdded)
        QMetaObject::invokeMethod(this, &TabsPageControlView::tabViewDidChangeNumberOfTabViewItems,
                                  Qt::QueuedConnection);
    return PageControlView::eventFilter(watched, event);
}

void TabsPageControlView::tabViewDidChangeNumberOfTabViewItems()
{
    if (!m_tabView)
        return;
    setNumberOfPages(m_tabView->count());
    // An empty stack has no selected page; the knobs then mark nothing.
    setSelectedPage(std::max(0, m_tabView->currentIndex()));
    m_shownIndex = m_tabView->currentIndex();
}

void TabsPageControlView::setNextAccesoryButton(QAbstractButton *button)
{
    m_next = button;
    if (button) {
        // Dropping this object's earlier connection first keeps one click from stepping twice when
        // the same button is set again.
        disconnect(button, &QAbstractButton::clicked, this, nullptr);
        connect(button, &QAbstractButton::clicked, this, [this, button] { moveToNextTab(button); });
    }
    const int selected = indexOfSelectedItem();
    if (button && selected >= 0 && selected + 1 == numberOfPages())
        button->hide();
}

void TabsPageControlView::setPreviousAccesoryButton(QAbstractButton *button)
{
    m_previous = button;
    if (button) {
        disconnect(button, &QAbstractButton::clicked, this, nullptr);
        connect(button, &QAbstractButton::clicked, this, [this, button] { moveToPreviousTab(button); });
    }
    if (button && indexOfSelectedItem() == 0)
        button->hide();
}

void TabsPageControlView::aKnobHasBeenSelected(PageControlKnobView *knob)
{
    if (!isOn())
        return;
    // The knobs are marked here, ahead of the page change, because didSelect returns before
    // touching them when animation is off.
    setSelectedPage(knob->id());
    markSelected(knob->id());
    if (m_tabView && knob->id() < m_tabView->count())
        m_tabView->setCurrentIndex(knob->id());
}

void TabsPageControlView::moveToNextTab(QAbstractButton *sender)
{
    if (!m_tabView || m_tabView->currentIndex() < 0)
        return;
    const int a = m_tabView->currentIndex();
    const int c = m_tabView->count();
    if (m_previous)
        m_previous->show();
    // With 3 pages, a step from index 0 goes to 1 and the button stays. From 1 the test fails, c
    // equals a + 2, and the step to 2 hides the button. Already on the last page, it just hides.
    if (a + 1 < c - 1) {
        m_tabView->setCurrentIndex(a + 1);
        return;
    }
    if (c == a + 2)
        m_tabView->setCurrentIndex(c - 1);
    if (sender)
        sender->hide();
}

void TabsPageControlView::moveToPreviousTab(QAbstractButton *sender)
{
    if (!m_tabView || m_tabView->currentIndex() < 0)
        return;
    const int a = m_tabView->currentIndex();
    if (m_next)
        m_next->show();
    // Mirrors the forward step: from index 2 it goes to 1 and the button stays; from 1 it goes to
    // 0 and the button hides.
    if (a >= 2) {
        m_tabView->setCurrentIndex(a - 1);
        return;
    }
    if (a == 1)
        m_tabView->setCurrentIndex(0);
    if (sender)
        sender->hide();
}

void TabsPageControlView::didSelect(int index)
{
    // The page being left goes back to the origin, whatever the animation setting.
    if (m_tabView && m_shownIndex >= 0 && m_shownIndex < m_tabView->count() && m_shownIndex != index)
        if (QWidget *old = m_tabView->widget(m_shownIndex))
            old->move(0, 0);
    m_shownIndex = index;
    if (!m_tabView || index < 0 || !m_animateTabChange)
        return;
    setSelectedPage(index);
    markSelected(index);
    const int selected = indexOfSelectedItem();
    if (m_previous)
        m_previous->setVisible(selected != 0);
    if (m_next)
        m_next->setVisible(selected + 1 != numberOfPages());
    QWidget *page = m_tabView->widget(index);
    if (!page) {
        m_prevTabViewIndex = index;
        return;
    }
    const QPoint end = page->pos();
    const int w = page->width();
    // A page with a lower index than the previous one enters from the left, otherwise from the
    // right. For a page 400 wide resting at x 0, going from 2 to 1 starts at -400 and going from 1
    // to 2 starts at 400.
    m_lastSlideStart = index < m_prevTabViewIndex ? QPoint(end.x() - w, end.y()) : QPoint(end.x() + w, end.y());
    auto *slide = new QPropertyAnimation(page, "pos", page);
    slide->setDuration(250);
    slide->setStartValue(m_lastSlideStart);
    slide->setEndValue(end);
    // The animation deletes itself when it ends; as a child of the page it also goes if the page
    // is destroyed first.
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    m_prevTabViewIndex = index;
}
