#include "preferences/customize/SketchesTabsController.h"

#include "clocks/ClockFaces.h"
#include "core/Globals.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/SystemInfo.h"
#include "platform/UserDefaults.h"
#include "preferences/customize/CustomizePages.h"
#include "preferences/customize/PageSlideTransition.h"
#include "settings/ClockTypeSettings.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/Storyboard.h"
#include "ui/windows/WindowHelpers.h"
#include "ui/windows/WindowPlacement.h"

#include <QEvent>
#include <QPointer>
#include <QWindow>

#include <array>
#include <optional>
#include <vector>

namespace {

const QString kCurrentClockWindowKey = QStringLiteral("kTPCurrentClockWindow");

enum class SwitchStep { origin, show, load, post, save, store, sampler };

const char *stepName(SwitchStep step)
{
    static constexpr std::array<const char *, 7> names{"origin", "show", "load", "post", "save", "store", "sampler"};
    return names[size_t(step)];
}

// What each type does once its new window is made, in the clock-type table's
// order, as each window expects it: the analog window keeps its centre when it
// resizes on its background notification, so its origin is set before; the
// other windows are put back at the old origin after it.
const std::vector<SwitchStep> &switchSteps(ClockType type)
{
    using S = SwitchStep;
    static const std::array<std::vector<SwitchStep>, clockTypeCount> table{{
        {S::origin, S::show, S::load, S::origin, S::store, S::post, S::save},                // analog
        {S::origin, S::show, S::load, S::post, S::save, S::origin, S::store},                // digital
        {S::origin, S::show, S::store, S::load, S::post, S::save, S::origin},                // Fantasy Seconds
        {S::origin, S::show, S::load, S::post, S::save, S::origin, S::store},                // Fantasy Minutes
        {S::origin, S::show, S::sampler, S::load, S::post, S::save, S::origin, S::store},    // hybrid
        {S::origin, S::show, S::load, S::post, S::save, S::origin, S::store},                // bend
    }};
    return table[size_t(clockTypeIndex(type))];
}

// Brings `front` to front once `shown` is on the screen: a window manager
// stacks, and may focus, a window as it maps it, after the program asked.
class FrontOnceShown : public QObject
{
public:
    FrontOnceShown(QWidget *shown, QWidget *front) : QObject(shown), m_front(front)
    {
        if (QWindow *w = shown->windowHandle())
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed()) {
            window->removeEventFilter(this);
            if (m_front && m_front->isVisible())
                bringToFront(m_front);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_front;
};

// Where a window of `size` stands with its lower-left corner at `lowerLeft`,
// moved wholly onto the screens' available areas as a clock is at start.
QPoint originKeeping(const QPoint &lowerLeft, const QSize &size)
{
    return originOnScreens(QRect(lowerLeft - QPoint(0, size.height()), size), availableScreenAreas());
}

SketchesTabsController::LandedTest &landedTest()
{
    static SketchesTabsController::LandedTest test;
    return test;
}

SketchesTabsController::StepTrace &stepTrace()
{
    static SketchesTabsController::StepTrace trace;
    return trace;
}

} // namespace

SketchesTabsController::SketchesTabsController(QWidget *parent) : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("TPSketchesTabsController"));
    for (const ClockTypeRow &row : clockTypeTable())
        addWidget(CustomizePages::makeSketchPage(row.type));

    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.addObserver(this, backArrowCustomizeAction, [this](const Notification &) { goToPreviousSketch(); });
    center.addObserver(this, nextArrowCustomizeAction, [this](const Notification &) { goToNextSketch(); });
    center.addObserver(this, notificationChangeClockTypeByIdentifier,
                       [this](const Notification &n) { changeTabToSketckWithIdentifier(n.object); });
    // Pages are shown before the stack hears of its own showing; selecting
    // here already keeps the first page shown from being a stale one.
    viewWillAppear();
}

QString SketchesTabsController::sketchIdentifierAt(int index)
{
    const std::optional<ClockType> type = clockTypeFromIndex(index);
    return type ? QString(clockTypeRow(*type).sketchIdentifier) : QString();
}

void SketchesTabsController::showEvent(QShowEvent *event)
{
    QStackedWidget::showEvent(event);
    viewWillAppear();
}

void SketchesTabsController::viewWillAppear()
{
    const QVariant stored = UserDefaults::standard().object(kCurrentClockWindowKey);
    if (!UserDefaults::isString(stored))
        return;
    if (const std::optional<ClockType> type = clockTypeForWindowIdentifier(stored.toString())) {
        PageSlideTransition::endSlides(this);
        setCurrentIndex(clockTypeIndex(*type));
    }
}

void SketchesTabsController::goToNextSketch()
{
    stepRound(Ring::Next);
}

void SketchesTabsController::goToPreviousSketch()
{
    stepRound(Ring::Previous);
}

void SketchesTabsController::stepRound(Ring direction)
{
    const int n = count();
    const int i = currentIndex();
    if (n == 0 || i < 0)
        return;
    // Round the ring, at most back to where it started: with one landed type
    // the step lands on that type again and the clock is still replaced.
    int target = -1;
    for (int k = 1; k <= n && target < 0; ++k) {
        const int j = direction == Ring::Next ? (i + k) % n : (i - k + n) % n;
        const std::optional<ClockType> type = clockTypeFromIndex(j);
        if (type && isLanded(*type))
            target = j;
    }
    if (target < 0)
        return;
    PageSlideTransition::slideTo(this, target,
                                 direction == Ring::Next ? PageSlideTransition::Direction::Right
                                                         : PageSlideTransition::Direction::Left);
    const QString identifier = sketchIdentifierAt(currentIndex());
    if (!identifier.isEmpty())
        changeClockWindowsOnScreenWithSender(identifier);
}

void SketchesTabsController::changeTabToSketckWithIdentifier(const QVariant &object)
{
    if (!UserDefaults::isString(object))
        return;
    if (const std::optional<ClockType> type = clockTypeForSketchIdentifier(object.toString())) {
        PageSlideTransition::endSlides(this);
        setCurrentIndex(clockTypeIndex(*type));
    }
}

void SketchesTabsController::changeClockWindowsOnScreenWithSender(const QString &sketchIdentifier)
{
    QWidget *old = currentClockWindowController().data();
    // The corner that stays is the lower-left one, as a clock's stored origin is.
    std::optional<QPoint> lowerLeft;
    qint64 level = clockWindowLevelNormal;
    if (old) {
        lowerLeft = old->pos() + QPoint(0, old->height());
        level = clockWindowLevel(old);
    }
    const std::optional<ClockType> type = clockTypeForSketchIdentifier(sketchIdentifier);
    if (!type)
        return;
    const ClockTypeRow &row = clockTypeRow(*type);

    if (old)
        old->close();
    // The old window goes with the reference; a scene that makes no window
    // leaves no clock on the desktop.
    setCurrentClockWindow(Storyboard::instantiate(row.windowIdentifier));

    LiveSettings &settings = ClockTypeSettings::live(*type);
    const QPointer<QWidget> preferences = preferencesWindowController().data();
    const bool preferencesShown = preferences && preferences->isVisible();
    for (const SwitchStep step : switchSteps(*type)) {
        if (stepTrace())
            stepTrace()(stepName(step));
        QWidget *window = currentClockWindowController().data();
        switch (step) {
        case SwitchStep::origin:
            if (lowerLeft && window)
                window->move(originKeeping(*lowerLeft, window->size()));
            break;
        case SwitchStep::show:
            if (!window)
                break;
            if (!preferencesShown) {
                bringToFront(window);
                break;
            }
            // Shown and raised, not given the keyboard the preferences hold.
            window->setAttribute(Qt::WA_ShowWithoutActivating);
            window->show();
            window->raise();
            window->setAttribute(Qt::WA_ShowWithoutActivating, false);
            new FrontOnceShown(window, preferences);
            break;
        case SwitchStep::load:
            settings.loadFromDefaults();
            break;
        case SwitchStep::post:
            NotificationCenter::defaultCenter().post(QString(row.redrawBackground));
            break;
        case SwitchStep::save:
            if (settings.isLoaded())
                settings.saveToDefaults();
            break;
        case SwitchStep::store:
            UserDefaults::standard().setString(kCurrentClockWindowKey, QString(row.windowIdentifier));
            break;
        case SwitchStep::sampler:
            SystemInfo::startSampler();
            break;
        }
    }
    currentClockType = clockTypeIndex(*type);

    if (QWidget *window = currentClockWindowController().data()) {
        setClockWindowLevel(window, level);
        window->setWindowTitle(clockWindowTitle());
    }
    // The preferences stay in front.
    if (preferences)
        bringToFront(preferences);
}

void SketchesTabsController::setLandedTest(LandedTest test)
{
    landedTest() = std::move(test);
}

bool SketchesTabsController::isLanded(ClockType type)
{
    return landedTest() ? landedTest()(type) : ClockFaces::hasFace(type);
}

void SketchesTabsController::setStepTrace(StepTrace trace)
{
    stepTrace() = std::move(trace);
}
