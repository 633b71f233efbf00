/*
 * Keeps one page at a time in the welcome window and turns the pages' y-upward origins into Qt
 * positions. Placing and animating share one conversion, which uses the heights of the view and
 * its parent, so both must be sized first.
 */
#include "preferences/onboarding/WelcomeWindow.h"

#include "ui/controls/views/FilledView.h"

#include <QAnimationGroup>
#include <QPropertyAnimation>

WelcomeWindow::WelcomeWindow(QWidget *parent) : TransparentWindowMovableByBackgroundClosable(QRect(), 0, parent)
{
    setObjectName(QStringLiteral("WelcomeWindow"));
    setFixedSize(pageSize);
    setClosesOnEscape(true);
    auto *backdrop = new FilledView(this);
    backdrop->setBackgroundColor(QColor(28, 28, 32, 245));
    backdrop->setCornerRadius(14);
    backdrop->setGeometry(rect());
}

void WelcomeWindow::setContentViewController(QWidget *page)
{
    if (m_content == page)
        return;
    if (m_content) {
        m_content->hide();
        // Deletion waits for the event loop, so a page can replace itself from its own handler.
        m_content->deleteLater();
    }
    m_content = page;
    if (!page)
        return;
    page->setParent(this);
    page->setGeometry(rect());
    // setParent leaves a widget hidden, so the page has to be shown again.
    page->show();
}

QPoint WelcomeWindow::fromDesign(const QWidget *view, QPoint originUp)
{
    const int parentHeight = view->parentWidget() ? view->parentWidget()->height() : pageSize.height();
    // With a parent 520 high, a view 40 high at y 100 gets its top at 520 - 100 - 40 = 380.
    return {originUp.x(), parentHeight - originUp.y() - view->height()};
}

void WelcomeWindow::placeView(QWidget *view, QPoint originUp)
{
    view->move(fromDesign(view, originUp));
}

void WelcomeWindow::addMove(QAnimationGroup *group, QWidget *view, QPoint originUp, int ms, QEasingCurve curve)
{
    auto *move = new QPropertyAnimation(view, "pos", group);
    move->setDuration(ms);
    move->setEasingCurve(curve);
    // No start value is set, so the move begins wherever the view is when the animation starts.
    move->setEndValue(fromDesign(view, originUp));
    group->addAnimation(move);
}
