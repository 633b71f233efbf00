#include "app/WhatsNewPresenter.h"

#include "app/NeighbourServices.h"
#include "core/VersionChecks.h"
#include "platform/UserDefaults.h"
#include "platform/X11WindowState.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/UnaskedWindows.h"
#include "ui/windows/WindowDesktopState.h"
#include "ui/windows/WindowHelpers.h"

#include <QTimer>

void WhatsNewPresenter::rememberEarlierRun()
{
    // The registered default stands in for a value never stored.
    m_firstRun = !UserDefaults::standard().hasPersistentValue(QStringLiteral("LastAppVersion"));
}

void WhatsNewPresenter::checkOnLaunch()
{
    if (!m_firstRun.has_value())
        rememberEarlierRun();
    UserDefaults &defaults = UserDefaults::standard();
    const QVariant stored = defaults.object(QStringLiteral("LastAppVersion"));
    const QString last = UserDefaults::isString(stored) ? stored.toString() : QStringLiteral("nil");
    const QString current = currentAppVersion();
    if (!shouldShowWhatsNew(last, current))
        return;
    defaults.setString(QStringLiteral("LastAppVersion"), current);
    QTimer::singleShot(2000, this, &WhatsNewPresenter::show);
}

void WhatsNewPresenter::show()
{
    QWidget *content = NeighbourServices::made(NeighbourServices::instance().makeWhatsNewController);
    if (!content)
        return;
    QWidget &window = whatsNewWindow();
    window.setWindowTitle(m_firstRun.value_or(false) ? welcomeWindowTitle() : whatsNewWindowTitle());
    setWhatsNewContent(content);
    // Over the clock, which may be kept above the other windows.
    WindowDesktopState::of(&window).setStacking(WindowStacking::Above);
    // Two seconds after the start the user may be typing elsewhere already;
    // where no window has the keyboard, it takes nothing from anyone.
    UnaskedWindows::present(&window,
                            UnaskedWindows::programHasKeyboard() || X11WindowState::noWindowHasKeyboard());
    centreOnScreen(&window);
}
