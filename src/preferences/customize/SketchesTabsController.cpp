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
    std::optional<QPoint> origin;
    qint64 level = clockWindowLevelNormal;
    if (old) {
        origin = old->pos();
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
    for (const SwitchStep step : switchSteps(*type)) {
        if (stepTrace())
            stepTrace()(stepName(step));
        QWidget *window = currentClockWindowController().data();
        switch (step) {
        case SwitchStep::origin:
            if (origin && window)
                window->move(*origin);
            break;
        case SwitchStep::show:
            if (window)
                bringToFront(window);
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
    // Showing the new clock took the focus; the preferences stay in front.
    if (QWidget *preferences = preferencesWindowController().data())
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
