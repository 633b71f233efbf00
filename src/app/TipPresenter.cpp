#include "app/TipPresenter.h"

#include "app/NeighbourServices.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/FocusMark.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/WindowHelpers.h"

#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QWidget>
#include <QTimer>

#include <memory>

namespace {

// How many of the page's controls a tip at `place` would hide.
int controlsCovered(const QWidget *content, const QWidget *tip, const QRect &place)
{
    int covered = 0;
    for (const QWidget *w : content->findChildren<QWidget *>()) {
        if (w == tip || tip->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !FocusMark::isSeen(w))
            continue;
        if (QRect(w->mapTo(content, QPoint(0, 0)), w->size()).intersects(place))
            ++covered;
    }
    return covered;
}

} // namespace

// 10 px from a corner of the window: the lower right, unless the tip would
// hide a control of the page there (the Alarms page's Edit), then the first
// corner where it hides none, or else the fewest.
QPoint TipPresenter::restingPlace(const QWidget *content, const QWidget *tip, const QSize &tipSize)
{
    const int right = content->width() - tipSize.width() - 10;
    const int bottom = content->height() - tipSize.height() - 10;
    const QPoint corners[] = {{right, bottom}, {right, 10}, {10, bottom}, {10, 10}};
    QPoint best = corners[0];
    int fewest = -1;
    for (const QPoint &corner : corners) {
        const int covered = controlsCovered(content, tip, QRect(corner, tipSize));
        if (fewest < 0 || covered < fewest) {
            best = corner;
            fewest = covered;
        }
        if (covered == 0)
            break;
    }
    return best;
}

void TipPresenter::offerTip()
{
    if (UserDefaults::standard().boolForKey(QStringLiteral("DisplayInfoTipsInApplication")) && !infoTipShown)
        QTimer::singleShot(m_offerDelayMs, this, &TipPresenter::showTip);
}

void TipPresenter::showTip()
{
    std::unique_ptr<QWidget> tip(NeighbourServices::made(NeighbourServices::instance().makeInfoTipsViewController));
    QWidget *content = preferencesWindowController();
    if (!tip || !content)
        return;
    infoTipShown = true;
    const QSize tipSize = tip->size().isEmpty() ? tip->sizeHint() : tip->size();
    QWidget *view = tip.release();
    view->setParent(content);
    const QPoint rest = restingPlace(content, view, tipSize);
    // Starts beyond the right edge and slides in to where it rests.
    view->setGeometry(content->width() + tipSize.width() - 10, rest.y(), tipSize.width(), tipSize.height());
    view->show();
    view->raise();
    auto *slide = new QPropertyAnimation(view, "pos", view);
    slide->setDuration(500);
    slide->setEndValue(rest);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    // The place was chosen for the page shown now: when the user goes to
    // another page (the Alarms page, whose Edit is in the lower right), the
    // tip moves to where it hides none of that page's controls.
    for (QStackedWidget *pages : content->findChildren<QStackedWidget *>())
        QObject::connect(pages, &QStackedWidget::currentChanged, view, [content, view] {
            // Once the new page is shown and laid out.
            QTimer::singleShot(0, view, [content, view] { moveToRest(content, view); });
        });
}

void TipPresenter::moveToRest(QWidget *content, QWidget *tip)
{
    if (!tip->isVisible())
        return;
    const QPoint place = restingPlace(content, tip, tip->size());
    QPropertyAnimation *sliding = nullptr;
    for (QPropertyAnimation *animation : tip->findChildren<QPropertyAnimation *>())
        if (animation->propertyName() == "pos")
            sliding = animation;
    if (sliding)
        sliding->setEndValue(place);
    else
        tip->move(place);
}
