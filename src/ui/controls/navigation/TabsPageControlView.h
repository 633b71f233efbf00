#pragma once

#include "ui/controls/navigation/PageControlView.h"

#include <QPointer>

#include <QAbstractButton>
#include <QStackedWidget>

// A page control bound to a stack of pages: one knob per page, a knob click
// shows its page, and optional previous and next buttons step through the
// pages, hiding themselves at the ends. With animateTabChange each change
// also slides the new page in from the side it comes from.
class TabsPageControlView : public PageControlView
{
    Q_OBJECT
public:
    explicit TabsPageControlView(QWidget *parent = nullptr);

    bool animateTabChange() const { return m_animateTabChange; }
    void setAnimateTabChange(bool on) { m_animateTabChange = on; }
    int prevTabViewIndex() const { return m_prevTabViewIndex; }

    QStackedWidget *tabView() const { return m_tabView; }
    void setTabView(QStackedWidget *tabs);
    QAbstractButton *nextAccesoryButton() const { return m_next; }
    void setNextAccesoryButton(QAbstractButton *button);
    QAbstractButton *previousAccesoryButton() const { return m_previous; }
    void setPreviousAccesoryButton(QAbstractButton *button);

    void moveToNextTab(QAbstractButton *sender);
    void moveToPreviousTab(QAbstractButton *sender);

    // Where the last slide started, in the page's parent coordinates.
    QPoint lastSlideStart() const { return m_lastSlideStart; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void aKnobHasBeenSelected(PageControlKnobView *knob) override;

public:
    void tabViewDidChangeNumberOfTabViewItems();

private:
    void didSelect(int index);

    bool m_animateTabChange = false;
    int m_prevTabViewIndex = 0;
    int m_shownIndex = -1;
    QPointer<QStackedWidget> m_tabView;
    // The stack as the event filter sees it: compared only, so a stack being
    // destroyed is never taken for the whole widget.
    const QObject *m_filteredTabs = nullptr;
    QPointer<QAbstractButton> m_next;
    QPointer<QAbstractButton> m_previous;
    QPoint m_lastSlideStart;
};
