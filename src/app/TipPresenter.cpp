#include "app/TipPresenter.h"

#include "app/NeighbourServices.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/FocusMark.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/ScreenFittingArea.h"
#include "ui/windows/WindowHelpers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

// Something the tip must leave in sight, in the content's pixels; `list` is
// the list it lies in, which can give the tip room (see yield).
struct Obstacle
{
    QRect area;
    QAbstractScrollArea *list = nullptr;
};

// The list (not the window's own scrolling, which is the whole content) a
// widget lies in, by its viewport.
QAbstractScrollArea *listOf(const QWidget *w, const QWidget *content)
{
    for (const QWidget *p = w->parentWidget(); p && p != content; p = p->parentWidget()) {
        auto *list = qobject_cast<QAbstractScrollArea *>(p->parentWidget());
        if (list && list->viewport() == p && !qobject_cast<ScreenFittingArea *>(list))
            return list;
    }
    return nullptr;
}

// What shows of an area of `w` in the content: a row scrolled out of its
// list hides nothing.
QRect shownIn(const QWidget *content, const QWidget *w, const QRect &local)
{
    QRect area = local.translated(w->mapTo(content, QPoint(0, 0)));
    for (const QWidget *p = w; p->parentWidget() && p != content && p->parentWidget() != content; p = p->parentWidget())
        area &= QRect(p->parentWidget()->mapTo(content, QPoint(0, 0)), p->parentWidget()->size());
    return area;
}

// What a tip must leave in sight: the controls of the page (whatever the
// keys reach, every button and field, switched off too, since it may be
// switched on beneath the tip), the rows of its lists and its messages
// (every text a label shows).
QList<Obstacle> obstaclesOf(const QWidget *content, const QWidget *tip)
{
    QList<Obstacle> obstacles;
    for (const QWidget *w : content->findChildren<QWidget *>()) {
        if (w == tip || tip->isAncestorOf(w) || w->isWindow() || !FocusMark::isSeen(w))
            continue;
        QAbstractScrollArea *list = listOf(w, content);
        // A list is kept in sight by its rows: those of a view of items,
        // or the widgets on its content.
        if (auto *view = qobject_cast<const QAbstractItemView *>(w); view && view->model()) {
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
                const QRect rect = view->visualRect(view->model()->index(row, 0, view->rootIndex()));
                const QRect shown = shownIn(content, view->viewport(),
                                            QRect(0, rect.top(), view->viewport()->width(), rect.height()));
                if (!shown.isEmpty())
                    obstacles.append({shown, const_cast<QAbstractItemView *>(view)});
            }
            continue;
        }
        if (qobject_cast<const QAbstractScrollArea *>(w))
            continue;
        const QWidget *holder = w->parentWidget();
        const QWidget *viewport = holder ? holder->parentWidget() : nullptr;
        const auto *scroll = viewport ? qobject_cast<const QScrollArea *>(viewport->parentWidget()) : nullptr;
        const bool row = scroll && scroll->widget() == holder;
        const bool control = (w->focusPolicy() & Qt::TabFocus) || qobject_cast<const QAbstractButton *>(w)
                             || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QLineEdit *>(w);
        const auto *label = qobject_cast<const QLabel *>(w);
        const bool message = label && !label->text().trimmed().isEmpty();
        if (!row && !control && !message)
            continue;
        // A message is its text, not the room round it (the hint of an
        // empty list, centred in the list's place).
        const QRect local = message && !row && !control
                                ? label->fontMetrics().boundingRect(label->contentsRect(),
                                                                    int(label->alignment())
                                                                        | (label->wordWrap() ? Qt::TextWordWrap : 0),
                                                                    label->text())
                                      & label->rect()
                                : w->rect();
        if (const QRect area = shownIn(content, w, local); !area.isEmpty())
            obstacles.append({area, list});
    }
    return obstacles;
}

// How many obstacles the place hides; with `listsYield`, none in a list
// counts, as the list can give the tip its room.
int coveredAt(const QList<Obstacle> &obstacles, const QRect &place, bool listsYield = false)
{
    return int(std::count_if(obstacles.cbegin(), obstacles.cend(), [&](const Obstacle &o) {
        return (!listsYield || !o.list) && o.area.intersects(place);
    }));
}

// A list's viewport drawn in from an edge, so that none of its rows shows
// beneath the tip: it scrolls them all into the room left. Lists have no
// margins of their own; the setter is the lists' own.
struct ListMargins : QAbstractScrollArea
{
    static void set(QAbstractScrollArea *list, const QMargins &margins)
    {
        (list->*static_cast<void (QAbstractScrollArea::*)(const QMargins &)>(&ListMargins::setViewportMargins))(
            margins);
    }
};

// Room kept between a list's rows and the tip resting over its end.
constexpr int roomBesideTip = 6;

} // namespace

void TipPresenter::releaseLists()
{
    for (const QPointer<QAbstractScrollArea> &list : std::as_const(m_yielding))
        if (list)
            ListMargins::set(list, QMargins());
    m_yielding.clear();
}

TipPresenter::~TipPresenter()
{
    releaseLists();
}

void TipPresenter::yield(QWidget *content, const QRect &place, const QList<QAbstractScrollArea *> &lists)
{
    for (QAbstractScrollArea *list : std::as_const(lists)) {
        const QRect seen(list->viewport()->mapTo(content, QPoint(0, 0)), list->viewport()->size());
        // From the edge the tip lies nearer, as little as it takes.
        const int fromBottom = seen.bottom() - place.top() + 1 + roomBesideTip;
        const int fromTop = place.bottom() - seen.top() + 1 + roomBesideTip;
        ListMargins::set(list, fromBottom <= fromTop ? QMargins(0, 0, 0, std::max(0, fromBottom))
                                                     : QMargins(0, std::max(0, fromTop), 0, 0));
        m_yielding << list;
    }
}

// 10 px from the window's edges: the lower right, unless the tip would hide
// a control, a row or a message there (the Alarms page's Edit, a list's
// first row), then another corner, then the place nearest the lower right
// that hides none. Where every place hides one (a list as long as the page),
// the place nearest the lower right that hides only rows of lists, which
// draw in their ends to show their rows beside it; or else where it hides
// the fewest.
QPoint TipPresenter::restingPlace(QWidget *content, const QWidget *tip, const QSize &tipSize)
{
    releaseLists();
    const QList<Obstacle> obstacles = obstaclesOf(content, tip);
    const int right = std::max(10, content->width() - tipSize.width() - 10);
    const int bottom = std::max(10, content->height() - tipSize.height() - 10);
    const QPoint corners[] = {{right, bottom}, {right, 10}, {10, bottom}, {10, 10}};
    // Every place on a 10 px grid, nearest the lower right first.
    QList<QPoint> places;
    for (int y = bottom; y >= 10; y -= 10)
        for (int x = right; x >= 10; x -= 10)
            places << QPoint(x, y);
    std::stable_sort(places.begin(), places.end(), [&](const QPoint &a, const QPoint &b) {
        return (QPoint(right, bottom) - a).manhattanLength() < (QPoint(right, bottom) - b).manhattanLength();
    });
    for (const QPoint &corner : corners)
        places.prepend(corner);
    std::reverse(places.begin(), places.begin() + 4);
    QPoint best = places.first();
    int fewest = -1;
    for (const QPoint &at : std::as_const(places)) {
        const int covered = coveredAt(obstacles, QRect(at, tipSize));
        if (covered == 0)
            return at;
        if (fewest < 0 || covered < fewest) {
            best = at;
            fewest = covered;
        }
    }
    for (const QPoint &at : std::as_const(places))
        if (coveredAt(obstacles, QRect(at, tipSize), true) == 0) {
            QList<QAbstractScrollArea *> lists;
            for (const Obstacle &o : obstacles)
                if (o.list && o.area.intersects(QRect(at, tipSize)) && !lists.contains(o.list))
                    lists << o.list;
            yield(content, QRect(at, tipSize), lists);
            return at;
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
    const QPointer<QWidget> shownIn(content), shown(view);
    for (QStackedWidget *pages : content->findChildren<QStackedWidget *>())
        connect(pages, &QStackedWidget::currentChanged, view, [this, shownIn, shown] {
            // Once the new page is shown and laid out.
            QTimer::singleShot(0, this, [this, shownIn, shown] {
                if (shownIn && shown)
                    moveToRest(shownIn, shown);
            });
        });
    // The lists it drew in for it have their rows back once it is gone.
    connect(view, &QObject::destroyed, this, [this] { releaseLists(); });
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
        if (coveredAt(obstaclesOf(content, tip), QRect(heading, tip->size())) == 0)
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
