#pragma once

// What the customise-page tests share: plain clock windows standing in for
// the six clock scenes, and a reset of everything a clock switch touches.

#include "TestMain.h"

#include "core/ClockTypes.h"
#include "core/Globals.h"
#include "core/Notifications.h"
#include "core/LaunchDefaults.h"
#include "platform/NotificationCenter.h"
#include "platform/SystemInfo.h"
#include "platform/UserDefaults.h"
#include "preferences/customize/SketchesTabsController.h"
#include "settings/ClockTypeSettings.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/Storyboard.h"

#include <QApplication>
#include <QWidget>

#include <set>

namespace customize_test {

inline const QPoint sceneOrigin{40, 30};

// A clock window as a scene makes it: a fixed size at the scene's own place.
// Like a real face it may move when its background is redrawn (a resize
// about its centre).
class FakeClockWindow : public QWidget
{
public:
    static inline QPoint shiftOnRedraw;

    explicit FakeClockWindow(ClockType type) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setObjectName(QString(clockTypeRow(type).windowIdentifier));
        setFixedSize(200, 120);
        move(sceneOrigin);
        NotificationCenter::defaultCenter().addObserver(this, QString(clockTypeRow(type).redrawBackground),
                                                        [this](const Notification &) { move(pos() + shiftOnRedraw); });
    }
};

inline void registerFakeScenes()
{
    for (const ClockTypeRow &row : clockTypeTable())
        Storyboard::registerScene(row.windowIdentifier, [type = row.type] { return new FakeClockWindow(type); });
}

inline void setLanded(std::set<ClockType> landed)
{
    SketchesTabsController::setLandedTest([landed](ClockType t) { return landed.count(t) > 0; });
}

inline void landAll()
{
    SketchesTabsController::setLandedTest([](ClockType) { return true; });
}

inline QString storedWindow()
{
    return UserDefaults::standard().stringForKey(QStringLiteral("kTPCurrentClockWindow"));
}

inline void storeWindow(ClockType type)
{
    UserDefaults::standard().setString(QStringLiteral("kTPCurrentClockWindow"),
                                       QString(clockTypeRow(type).windowIdentifier));
}

// No clock, no preferences window, nothing stored, fresh settings, no sampler.
inline void resetProgramState()
{
    setCurrentClockWindow(nullptr);
    delete preferencesWindowController().data();
    preferencesWindowController() = nullptr;
    currentClockType = clockTypeNone;
    UserDefaults::standard().removePersistentDomain();
    registerDefaultSettings();
    for (const ClockTypeRow &row : clockTypeTable())
        ClockTypeSettings::live(row.type).resetToInitialState();
    SystemInfo::stopSampler();
    FakeClockWindow::shiftOnRedraw = {};
    registerFakeScenes();
    SketchesTabsController::setLandedTest({});
    SketchesTabsController::setStepTrace({});
}

inline void initProgram()
{
    QApplication::setQuitOnLastWindowClosed(false);
    UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/customize-defaults.json"));
}

} // namespace customize_test
