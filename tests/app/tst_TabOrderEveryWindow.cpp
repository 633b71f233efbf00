#include "TestMain.h"
#include "DesktopApplications.h"
#include "ThemeResource.h"

#include "alarms/AlarmsController.h"
#include "alarms/editor/AlarmWindowController.h"
#include "alarms/editor/SecondAlarmView.h"
#include "app/Application.h"
#include "app/MainStoryboard.h"
#include "platform/UserDefaults.h"
#include "ui/Popover.h"
#include "ui/UnseenKeyGuard.h"
#include "ui/buttons/AnimatedValue.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/windows/ScreenFittingArea.h"
#include "ui/windows/SlidingSheet.h"
#include "ui/windows/Storyboard.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/WorldClockConverterController.h"
#include "worldclock/WorldClockConverterInfo.h"
#include "worldclock/WorldClockPreferencesController.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QLayout>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>
#include <QStackedWidget>

#include <algorithm>
#include <functional>
#include <memory>

namespace tst_TabOrderEveryWindow {

// What a row of cases walks, made with what it reads as it opens, and what
// is done to it once it shows.
using Maker = std::function<QWidget *()>;
using Prepare = std::function<void(QWidget *content)>;

namespace {

// Where a widget lies in its window.
QRect inWindow(const QWidget *w)
{
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

// The part of a widget that every widget it lies in leaves in sight.
QRect visiblePart(const QWidget *w)
{
    QRect part = inWindow(w);
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        part &= inWindow(p);
    return part;
}

// Whether something that is not the widget (nor within it) lies over the
// middle of what shows of it: a sheet, a sibling placed on top.
bool covered(const QWidget *w)
{
    const QRect part = visiblePart(w);
    const QWidget *top = w->window()->childAt(part.center());
    return top && top != w && !w->isAncestorOf(top) && !top->isAncestorOf(w);
}

// The radios of the group a button belongs to (its exclusive button group,
// else the auto-exclusive ones beside it); empty for any other control.
QList<QAbstractButton *> radioGroupOf(const QWidget *w)
{
    const auto *radio = qobject_cast<const QAbstractButton *>(w);
    if (!radio || !radio->isCheckable())
        return {};
    if (radio->group())
        return radio->group()->exclusive() ? radio->group()->buttons() : QList<QAbstractButton *>{};
    if (!radio->autoExclusive() || !w->parentWidget())
        return {};
    QList<QAbstractButton *> group;
    for (QAbstractButton *b : w->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        if (b->isCheckable() && b->autoExclusive() && !b->group())
            group << b;
    return group.size() > 1 ? group : QList<QAbstractButton *>{};
}

// A control the user should reach by Tab: it takes the focus by Tab, is
// enabled and lies in sight, uncovered.
bool isTabStop(const QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && !w->focusProxy() &&
           FocusMark::isSeen(w) && !visiblePart(w).isEmpty() && !covered(w);
}

QList<QWidget *> tabStopsOf(QWidget *window)
{
    QList<QWidget *> stops;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->window() == window && isTabStop(w))
            stops << w;
    return stops;
}

QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char('#') + w->objectName();
    if (auto *button = qobject_cast<const QAbstractButton *>(w); button && !button->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(button->text().left(30));
    if (!w->accessibleName().isEmpty())
        name += QStringLiteral(" [%1]").arg(w->accessibleName().left(30));
    const QRect r = inWindow(w);
    return name + QStringLiteral(" at %1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString describe(const QList<QWidget *> &walk)
{
    QStringList lines;
    for (int i = 0; i < walk.size(); ++i)
        lines << QStringLiteral("  %1. %2").arg(i + 1).arg(describe(walk[i]));
    return lines.join(QLatin1Char('\n'));
}

// A part of the reading: a widget, or a layout within one, and the stops in
// it.
struct Part
{
    QWidget *widget = nullptr;
    QLayout *layout = nullptr;
    QList<QWidget *> stops;
    QRect area;
};

void widgetsLaidBy(QLayout *layout, QList<QWidget *> &laid)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget())
            laid << item->widget();
        else if (item->layout())
            widgetsLaidBy(item->layout(), laid);
    }
}

// The parts a widget or layout holds that hold stops: the items of its
// layout (a nested layout is a part of its own: a row, a column) and, for a
// widget, the children placed by hand.
QList<Part> partsOf(QWidget *widget, QLayout *layout, const QList<QWidget *> &stops)
{
    QList<Part> parts;
    const auto add = [&](QWidget *w, QLayout *l) {
        Part part{w, l, {}, {}};
        for (QWidget *stop : stops) {
            const bool in = w ? (stop == w || w->isAncestorOf(stop)) : [&] {
                QList<QWidget *> laid;
                widgetsLaidBy(l, laid);
                return std::any_of(laid.begin(), laid.end(),
                                   [stop](QWidget *x) { return x == stop || x->isAncestorOf(stop); });
            }();
            if (in) {
                part.stops << stop;
                part.area |= visiblePart(stop);
            }
        }
        if (!part.stops.isEmpty())
            parts << part;
    };
    QLayout *items = layout ? layout : widget->layout();
    QList<QWidget *> laid;
    if (items) {
        widgetsLaidBy(items, laid);
        for (int i = 0; i < items->count(); ++i) {
            QLayoutItem *item = items->itemAt(i);
            if (item->widget() || item->layout())
                add(item->widget(), item->layout());
        }
    }
    if (!layout)
        for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !laid.contains(child))
                add(child, nullptr);
    return parts;
}

// The stops in the order a reader meets them. Each part of the window that
// holds stops (a column, a bar, a sheet, a row of a layout) is read as a
// block: the blocks top to bottom, and left to right where they share a row
// (a block whose middle lies within the height of the row's first, or the
// other way round), then the stops within each block the same way.
QList<QWidget *> readingOrder(QWidget *widget, QLayout *layout, const QList<QWidget *> &stops)
{
    QList<Part> blocks = partsOf(widget, layout, stops);
    std::stable_sort(blocks.begin(), blocks.end(), [](const Part &a, const Part &b) {
        return a.area.top() != b.area.top() ? a.area.top() < b.area.top() : a.area.left() < b.area.left();
    });
    const auto sameRow = [](const QRect &first, const QRect &other) {
        return (other.center().y() >= first.top() && other.center().y() <= first.bottom()) ||
               (first.center().y() >= other.top() && first.center().y() <= other.bottom());
    };
    QList<Part> ordered;
    for (int i = 0; i < blocks.size();) {
        int end = i + 1;
        while (end < blocks.size() && sameRow(blocks[i].area, blocks[end].area))
            ++end;
        QList<Part> row = blocks.mid(i, end - i);
        std::stable_sort(row.begin(), row.end(),
                         [](const Part &a, const Part &b) { return a.area.left() < b.area.left(); });
        ordered += row;
        i = end;
    }
    QList<QWidget *> order;
    for (const Part &block : ordered) {
        QList<QWidget *> inner = block.stops;
        if (block.widget && inner.removeAll(block.widget) > 0)
            order << block.widget;
        if (!inner.isEmpty())
            order += readingOrder(block.widget, block.layout, inner);
    }
    return order;
}

// The stops Tab (or Shift+Tab) visits from start until the focus comes back
// to it, or goes round without it, sticks or leaves the window.
struct Walk
{
    QList<QWidget *> stops;
    QString trouble;
};

Walk walkFrom(QWidget *window, QWidget *start, bool forward, int bound)
{
    Walk walk;
    start->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (!QTest::qWaitFor([&] { return window->focusWidget() == start; }, 5000)) {
        walk.trouble = QStringLiteral("the first stop does not take the focus");
        return walk;
    }
    walk.stops << start;
    // A window that came by itself (a ringing alarm's) ignores keys typed on
    // since it came: the walk begins as a user's would, after a look.
    if (const UnseenKeyGuard *guard = UnseenKeyGuard::of(window);
        guard && !QTest::qWaitFor([&] { return guard->takesKeys(); }, 5000)) {
        walk.trouble = QStringLiteral("the window never takes keys");
        return walk;
    }
    constexpr int innerStops = 8;
    int within = 0;
    for (int press = 0; press < bound + innerStops; ++press) {
        QWidget *was = window->focusWidget();
        QTest::keyClick(window->windowHandle(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        // Tab within a text's links, or round a single stop, keeps the focus
        // where it is: a short wait for a change that does not come.
        (void)QTest::qWaitFor([&] { return window->focusWidget() != was; }, 300);
        QWidget *now = window->focusWidget();
        if (!now || !QApplication::focusWidget() || now != QApplication::focusWidget()) {
            walk.trouble = QStringLiteral("the focus left the window after %1").arg(describe(was));
            return walk;
        }
        if (now == was) {
            // Tab goes through the links of a text before it leaves it.
            if (++within <= innerStops)
                continue;
            if (walk.stops.size() > 1)
                walk.trouble = QStringLiteral("Tab sticks on %1").arg(describe(now));
            return walk;
        }
        within = 0;
        if (now == start)
            return walk;
        if (walk.stops.contains(now)) {
            walk.trouble = QStringLiteral("the walk goes round without the first stop, from %1").arg(describe(now));
            return walk;
        }
        walk.stops << now;
    }
    walk.trouble = QStringLiteral("no way back to the first stop in %1 presses").arg(bound);
    return walk;
}

// Every stack of pages in a scene, so each page is walked.
QList<QStackedWidget *> stacksOf(QWidget *scene)
{
    QList<QStackedWidget *> stacks = scene->findChildren<QStackedWidget *>();
    if (auto *own = qobject_cast<QStackedWidget *>(scene))
        stacks.prepend(own);
    return stacks;
}

} // namespace

// Every scene of the storyboard, and every page of every stack in it, walked
// by the keys alone: Tab goes round every control in sight that takes the
// focus and nothing hidden, covered or out of the window, in the order they
// read (top to bottom, left to right within a row, each part of the window
// as a block), and Shift+Tab goes the same round backwards. A scene put into
// the storyboard is walked from then on without a word here. A failure
// prints the walk beside the order expected.
class TestTabOrderEveryWindow : public QObject
{
    Q_OBJECT

    // Walks what the window shows now; faults are added to `faults`.
    static void walkShown(QWidget *window, const QString &where, QStringList &faults)
    {
        const QList<QWidget *> stops = tabStopsOf(window);
        if (stops.isEmpty())
            return;
        const int bound = 2 * int(stops.size()) + 10;
        const Walk forward = walkFrom(window, readingOrder(window, nullptr, stops).first(), true, bound);
        QStringList found;
        if (!forward.trouble.isEmpty())
            found << forward.trouble;
        for (QWidget *stop : forward.stops) {
            if (!stops.contains(stop))
                found << QStringLiteral("reaches %1, which is hidden, covered or out of sight").arg(describe(stop));
        }
        // A group of radio buttons is one stop, as everywhere on the
        // desktop: Tab comes to one of them and the arrows choose within.
        QList<QWidget *> required;
        QList<QAbstractButton *> groupsSeen;
        for (QWidget *stop : stops) {
            const QList<QAbstractButton *> group = radioGroupOf(stop);
            if (group.isEmpty()) {
                required << stop;
                continue;
            }
            if (groupsSeen.contains(group.first()))
                continue;
            groupsSeen << group.first();
            QList<QWidget *> reached;
            for (QAbstractButton *radio : group)
                if (forward.stops.contains(radio))
                    reached << radio;
            if (reached.size() > 1)
                found << QStringLiteral("Tab stops at every radio of a group, from %1").arg(describe(reached.first()));
            // The group's choice is where the keyboard comes in, as the
            // arrows then go on from it.
            const bool anyChecked = std::any_of(group.begin(), group.end(),
                                                [](const QAbstractButton *b) {
                                                    return b->isChecked() && b->isEnabled() && FocusMark::isSeen(b);
                                                });
            if (reached.size() == 1 && anyChecked && !static_cast<QAbstractButton *>(reached.first())->isChecked())
                found << QStringLiteral("Tab comes into a group of radios on %1, not on the checked one")
                             .arg(describe(reached.first()));
            required += reached.isEmpty() ? QList<QWidget *>{stop} : reached;
        }
        for (QWidget *stop : required) {
            if (!forward.stops.contains(stop))
                found << QStringLiteral("never reaches %1").arg(describe(stop));
        }
        // A list draws the focus on a row of its own: empty, it has nothing
        // to show it on.
        for (QWidget *stop : forward.stops) {
            const auto *list = qobject_cast<const QAbstractItemView *>(stop);
            if (list && list->model() && list->model()->rowCount(list->rootIndex()) == 0)
                found << QStringLiteral("Tab stops at %1, an empty list with nothing to show the focus on")
                             .arg(describe(stop));
        }
        const QList<QWidget *> expected = readingOrder(window, nullptr, required);
        if (found.isEmpty() && forward.stops != expected)
            found << QStringLiteral("Tab runs against the reading order");
        if (found.isEmpty()) {
            const Walk backward = walkFrom(window, expected.first(), false, bound);
            QList<QWidget *> reversed{expected.first()};
            for (qsizetype i = expected.size() - 1; i > 0; --i)
                reversed << expected[i];
            if (!backward.trouble.isEmpty() || backward.stops != reversed)
                found << QStringLiteral("Shift+Tab does not go the same round backwards%1:\n%2")
                             .arg(backward.trouble.isEmpty() ? QString() : QStringLiteral(" (") + backward.trouble + ')')
                             .arg(describe(backward.stops));
        }
        if (!found.isEmpty())
            faults << QStringLiteral("%1: %2\n Tab went:\n%3\n reading order:\n%4")
                          .arg(where, found.join(QStringLiteral("; ")), describe(forward.stops), describe(expected));
    }

    // Shows what was made as the program shows it (a popover's content in
    // a popover), puts it in its state and walks it, and every page of
    // every stack in it.
    static void walkAll(QWidget *shown, const QString &scene, const Prepare &prepare = {})
    {
        std::unique_ptr<QWidget> made(shown);
        QVERIFY(made);
        QWidget *content = made.get();
        std::unique_ptr<Popover> popover;
        if (content->windowTitle().isEmpty()) {
            // A popover's content, shown in a popover as the program shows it.
            popover = std::make_unique<Popover>(scene);
            popover->setContentViewController(made.release());
            popover->setContentSize(content->size().expandedTo(content->sizeHint()).expandedTo(QSize(320, 240)));
        }
        QWidget *window = popover ? popover.get() : content;
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(QTest::qWaitForWindowActive(window));
        // A window that scrolls on this small screen is walked whole, as a
        // screen with room shows it (xtst_ScreenReads has Tab reach its
        // controls on the small screens).
        if (auto *fitting = window->findChild<ScreenFittingArea *>())
            window->setFixedSize(fitting->designSize());
        if (prepare) {
            prepare(content);
            if (QTest::currentTestFailed())
                return;
        }
        // What slides in is walked once it lies where it goes.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<QPropertyAnimation *> moving = window->findChildren<QPropertyAnimation *>();
                return std::none_of(moving.begin(), moving.end(), [](const QPropertyAnimation *a) {
                    return a->state() == QAbstractAnimation::Running;
                });
            },
            5000));

        QStringList faults;
        walkShown(window, scene, faults);
        for (QStackedWidget *stack : stacksOf(content)) {
            // A stack on a page of another is walked with that page shown.
            QList<std::pair<QStackedWidget *, int>> outer;
            for (QWidget *w = stack; w && w != content; w = w->parentWidget()) {
                auto *holder = qobject_cast<QStackedWidget *>(w->parentWidget());
                if (holder && holder->indexOf(w) >= 0) {
                    outer.append({holder, holder->currentIndex()});
                    holder->setCurrentWidget(w);
                }
            }
            const int was = stack->currentIndex();
            for (int i = 0; i < stack->count() && stack->isVisible(); ++i) {
                if (i == was && outer.isEmpty())
                    continue;
                stack->setCurrentIndex(i);
                // A page may slide in: walked once it lies where its stack
                // lays it.
                QWidget *page = stack->currentWidget();
                QVERIFY2(QTest::qWaitFor([&] { return page->geometry() == stack->contentsRect(); }, 5000),
                         qPrintable(QStringLiteral("%1: page %2 of %3 does not come to rest")
                                        .arg(scene).arg(i).arg(stack->objectName())));
                walkShown(window,
                          QStringLiteral("%1, page %2 (%3)")
                              .arg(scene, page->objectName().isEmpty() ? QString::number(i) : page->objectName(),
                                   QString::fromLatin1(page->metaObject()->className())),
                          faults);
            }
            stack->setCurrentIndex(was);
            for (auto it = outer.rbegin(); it != outer.rend(); ++it)
                it->first->setCurrentIndex(it->second);
        }
        // Each walk whole: a message of the test itself is cut short.
        for (const QString &fault : faults)
            for (const QString &line : fault.split(QLatin1Char('\n')))
                qInfo("%s", qPrintable(line));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 walks went wrong (above)").arg(faults.size())));
    }

private slots:
    void initTestCase()
    {
        tempelo_test::useOwnApplications();
        initThemeResource();
        AnimatedValue::setAnimationsEnabled(false);
        SlidingSheet::setDuration(0);
        Application::installServices();
        QVERIFY(MainStoryboard::hasScene(QStringLiteral("preferencesWindow")));
    }

    void cleanup() { allAlarms.clear(); }

    // The walk itself, on small windows of plain buttons: it finds Tab
    // against the reading order, a stop out of sight or under another
    // widget, and takes a column laid out as one for a block.
    void theWalkFindsWhatIsWrong_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reported");
        QTest::newRow("in order") << "" << "";
        QTest::newRow("right before left") << "swapped" << "against the reading order";
        QTest::newRow("a stop out of the window") << "outside" << "out of sight";
        QTest::newRow("a stop under a sheet") << "covered" << "hidden, covered";
        QTest::newRow("columns read one after the other") << "columns" << "";
    }
    void theWalkFindsWhatIsWrong()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reported);
        QWidget window;
        window.setWindowTitle(QStringLiteral("walk"));
        window.resize(300, 200);
        // Two rows of two: a b / c d, or, as columns, a c beside b d.
        QList<QPushButton *> b;
        for (const char *name : {"a", "b", "c", "d"}) {
            b << new QPushButton(QString::fromLatin1(name), &window);
            b.last()->setFocusPolicy(Qt::StrongFocus);
        }
        if (fault == QLatin1String("columns")) {
            auto *columns = new QHBoxLayout(&window);
            for (int c = 0; c < 2; ++c) {
                auto *column = new QVBoxLayout;
                column->addWidget(b[c]);
                column->addWidget(b[c + 2]);
                columns->addLayout(column);
            }
            QWidget::setTabOrder(b[0], b[2]);
            QWidget::setTabOrder(b[2], b[1]);
            QWidget::setTabOrder(b[1], b[3]);
        } else {
            for (int i = 0; i < 4; ++i)
                b[i]->setGeometry(20 + 140 * (i % 2), 20 + 60 * (i / 2), 100, 30);
        }
        if (fault == QLatin1String("swapped"))
            QWidget::setTabOrder(b[1], b[0]);
        if (fault == QLatin1String("outside")) {
            // Held by a panel that lies off the window's edge.
            auto *panel = new QWidget(&window);
            panel->setGeometry(0, 150, 300, 50);
            auto *lost = new QPushButton(QStringLiteral("lost"), panel);
            lost->setGeometry(0, 60, 80, 30);
        }
        if (fault == QLatin1String("covered")) {
            auto *sheet = new QWidget(&window);
            sheet->setGeometry(0, 70, 300, 130);
            sheet->setAutoFillBackground(true);
            sheet->raise();
        }
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QStringList faults;
        walkShown(&window, QStringLiteral("walk"), faults);
        if (reported.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        else
            QVERIFY2(faults.size() == 1 && faults.first().contains(reported), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void tabFollowsTheReadingOrder_data()
    {
        QTest::addColumn<QString>("scene");
        for (const QString &scene : Storyboard::identifiers()) {
            // A clock face holds no controls: its keys are the window's own.
            if (MainStoryboard::isClockFace(scene))
                continue;
            QTest::newRow(qPrintable(scene)) << scene;
        }
    }
    void tabFollowsTheReadingOrder()
    {
        QFETCH(QString, scene);
        UserDefaults::standard().removeObject(ClockInfo::gridKey());
        // An alarm switched on and one off, so the lists have rows to reach.
        allAlarms.clear();
        for (const bool on : {true, false}) {
            AlarmObject alarm;
            alarm.uuid = AlarmObject::newUuid();
            alarm.name = on ? QStringLiteral("Wake up") : QStringLiteral("Tea");
            alarm.isEnabled = on;
            allAlarms.append(alarm);
        }

        walkAll(MainStoryboard::instantiate(scene), scene);
    }

    // Scenes in states the walk of every scene does not meet: another
    // alert type in the alarm editor, options set up, a list empty or not.
    void tabFollowsTheReadingOrderInEachState_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<Prepare>("prepare");
        const Maker preferences = [] { return MainStoryboard::instantiate(QStringLiteral("preferencesWindow")); };
        const Prepare nothing;
        QTest::newRow("preferences, break time set up with an exception, quiet hours on")
            << Maker([preferences] {
                   UserDefaults &store = UserDefaults::standard();
                   store.setBool(QStringLiteral("BTUserDidConfiguredBreakTime"), true);
                   store.setObject(QStringLiteral("BTActiveAppsIDs"),
                                   QVariantList{QStringLiteral("org.example.Slides.desktop")});
                   store.setBool(QStringLiteral("QuietHoursState"), true);
                   return preferences();
               })
            << nothing;
        const Maker editor = [] { return MainStoryboard::instantiate(QStringLiteral("alarmEditor")); };
        // The alert type, and a sound of the user's in place of a ringtone.
        const auto alert = [](int type, bool ownSound) {
            return Prepare([type, ownSound](QWidget *content) {
                auto *page = content->findChild<SecondAlarmView *>();
                QVERIFY(page);
                page->alarmTypeButton()->setTitle(SecondAlarmView::alertTypeTitles().at(type));
                if (ownSound)
                    page->soundNameButton()->setTitle(QStringLiteral("Morning birds"));
                page->updateControlsOnInterface();
                // The sound page, as Next brings it.
                auto *editor = qobject_cast<AlarmWindowController *>(content);
                QVERIFY(editor);
                editor->selectNextTab();
                QTRY_VERIFY(FocusMark::isSeen(page) && page->geometry().left() == 0);
            });
        };
        QTest::newRow("alarm editor, voice message") << editor << alert(1, false);
        QTest::newRow("alarm editor, sound and voice") << editor << alert(2, false);
        QTest::newRow("alarm editor, sound and voice, a sound of the user's") << editor << alert(2, true);
        QTest::newRow("alarm editor, a sound of the user's") << editor << alert(0, true);
        QTest::newRow("world-clock settings, day and night as icons") << Maker([] {
            UserDefaults::standard().setInteger(WorldClockPreferencesController::kDayNightIndicatorWorldClock(), 1);
            return new WorldClockPreferencesController;
        }) << nothing;
        // Over a page, as the world-clock page lays it.
        const auto converter = [](bool picker) {
            return Maker([picker] {
                WorldClockConverterInfo::save({});
                auto *page = new QWidget;
                page->setWindowTitle(QStringLiteral("World clocks"));
                page->resize(720, 520);
                WorldClockConverterController *converter = WorldClockConverterController::openOver(page);
                if (picker)
                    converter->openPairPicker();
                return page;
            });
        };
        QTest::newRow("time converter, no pairs") << converter(false) << nothing;
        QTest::newRow("converter's city picker") << converter(true) << nothing;
    }
    void tabFollowsTheReadingOrderInEachState()
    {
        QFETCH(Maker, make);
        QFETCH(Prepare, prepare);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        walkAll(make(), row, prepare);
        UserDefaults &store = UserDefaults::standard();
        for (const char *key : {"BTUserDidConfiguredBreakTime", "BTActiveAppsIDs", "QuietHoursState"})
            store.removeObject(QString::fromLatin1(key));
        store.removeObject(WorldClockPreferencesController::kDayNightIndicatorWorldClock());
    }
};

TEMPELO_TEST_MAIN(TestTabOrderEveryWindow)

} // namespace tst_TabOrderEveryWindow

#include "tst_TabOrderEveryWindow.moc"
