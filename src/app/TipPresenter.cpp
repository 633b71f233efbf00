#include "app/TipPresenter.h"

#include "app/NeighbourServices.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/FocusMark.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/WindowHelpers.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

// What a tip must leave in sight: the controls of the page (whatever the
// keys reach, every button and field, switched off too, since it may be
// switched on beneath the tip) and the rows of its lists; in the content's
// pixels.
QList<QRect> controlsOf(const QWidget *content, const QWidget *tip)
{
    QList<QRect> areas;
    for (const QWidget *w : content->findChildren<QWidget *>()) {
        if (w == tip || tip->isAncestorOf(w) || w->isWindow() || !FocusMark::isSeen(w))
            continue;
        // A list is kept in sight by its rows, which lie on its content.
        if (qobject_cast<const QAbstractScrollArea *>(w))
            continue;
        const QWidget *holder = w->parentWidget();
        const QWidget *viewport = holder ? holder->parentWidget() : nullptr;
        const auto *list = viewport ? qobject_cast<const QScrollArea *>(viewport->parentWidget()) : nullptr;
        const bool row = list && list->widget() == holder;
        const bool control = (w->focusPolicy() & Qt::TabFocus) || qobject_cast<const QAbstractButton *>(w)
                             || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QLineEdit *>(w);
        if (!row && !control)
            continue;
        // Only what shows of it: a row scrolled out of its list hides nothing.
        QRect area(w->mapTo(content, QPoint(0, 0)), w->size());
        for (const QWidget *p = w; p->parentWidget() && p->parentWidget() != content; p = p->parentWidget())
            area &= QRect(p->parentWidget()->mapTo(content, QPoint(0, 0)), p->parentWidget()->size());
        if (!area.isEmpty())
            areas << area;
    }
    return areas;
}

int coveredAt(const QList<QRect> &controls, const QRect &place)
{
    return int(std::count_if(controls.cbegin(), controls.cend(), [&place](const QRect &r) { return r.intersects(place); }));
}

} // namespace

// 10 px from the window's edges: the lower right, unless the tip would hide
// a control or a row there (the Alarms page's Edit, a list's first row),
// then another corner, then the place nearest the lower right that hides
// none; or else where it hides the fewest.
QPoint TipPresenter::restingPlace(const QWidget *content, const QWidget *tip, const QSize &tipSize)
{
    const QList<QRect> controls = controlsOf(content, tip);
    const int right = std::max(10, content->width() - tipSize.width() - 10);
    const int bottom = std::max(10, content->height() - tipSize.height() - 10);
    const QPoint corners[] = {{right, bottom}, {right, 10}, {10, bottom}, {10, 10}};
    QPoint best = corners[0];
    int fewest = -1;
    const auto consider = [&](const QPoint &at) {
        const int covered = coveredAt(controls, QRect(at, tipSize));
        if (fewest < 0 || covered < fewest) {
            best = at;
            fewest = covered;
        }
        return covered == 0;
    };
    for (const QPoint &corner : corners)
        if (consider(corner))
            return corner;
    // Every place on a 10 px grid, nearest the lower right first.
    QList<QPoint> places;
    for (int y = bottom; y >= 10; y -= 10)
        for (int x = right; x >= 10; x -= 10)
            places << QPoint(x, y);
    std::stable_sort(places.begin(), places.end(), [&](const QPoint &a, const QPoint &b) {
        return (QPoint(right, bottom) - a).manhattanLength() < (QPoint(right, bottom) - b).manhattanLength();
    });
    for (const QPoint &at : std::as_const(places))
        if (consider(at))
            return at;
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
    // Within a page too: a list that fills, a control shown or switched on
    // beneath it moves the tip off, once what changed is laid out.
    m_tip = view;
    m_content = content;
    qApp->installEventFilter(this);
}

bool TipPresenter::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_tip || !m_content) {
        qApp->removeEventFilter(this);
        return false;
    }
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::EnabledChange:
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        break;
    default:
        return false;
    }
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || m_moveQueued || w == m_tip || m_tip->isAncestorOf(w)
        || (w != m_content && !m_content->isAncestorOf(w)))
        return false;
    m_moveQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_moveQueued = false;
        if (m_tip && m_content)
            moveToRest(m_content, m_tip, true);
    });
    return false;
}

void TipPresenter::moveToRest(QWidget *content, QWidget *tip, bool onlyOffControls)
{
    if (!tip->isVisible())
        return;
    if (onlyOffControls) {
        const QPoint heading = [tip] {
            for (QPropertyAnimation *animation : tip->findChildren<QPropertyAnimation *>())
                if (animation->propertyName() == "pos")
                    return animation->endValue().toPoint();
            return tip->pos();
        }();
        if (coveredAt(controlsOf(content, tip), QRect(heading, tip->size())) == 0)
            return;
    }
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
