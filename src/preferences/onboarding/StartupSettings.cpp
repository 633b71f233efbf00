/*
 * Keeps the start-up settings in the user defaults and passes changes on to the running program
 * through the shared application commands. Start at login works differently: its state is read
 * from the login item rather than from the stored key, and a change may need two attempts with a
 * question to the user between them. The tray settings store their key before calling a command,
 * while the taskbar setting calls its command first and stores afterwards.
 */
#include "preferences/onboarding/StartupSettings.h"

#include "platform/LoginItem.h"
#include "platform/UserDefaults.h"
#include "ui/windows/AppCommands.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
const QString runOnLoginKey = QStringLiteral("AplicationRunOnLogin");
const QString dockIconKey = QStringLiteral("DockIconIsHidden");
const QString blackAndWhiteKey = QStringLiteral("BlackAndWhiteStatusIcon");
const QString alarmsKey = QStringLiteral("PlaceAlarmsIconOnStatusBar");
const QString worldClockKey = QStringLiteral("PlaceWorldClockOnStatusBar");

bool stored(const QString &key)
{
    return UserDefaults::standard().boolForKey(key);
}

void store(const QString &key, bool value)
{
    UserDefaults::standard().setBool(key, value);
}

bool askByDialog(QWidget *parent, const QString &question, const QString &yes)
{
    // The box is attached to the top-level window, so a page can pass itself as parent; a null
    // parent gives a box without an owner.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Start at login"), question, QMessageBox::NoButton,
                    parent ? parent->window() : nullptr);
    QPushButton *yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton *keep = box.addButton(QStringLiteral("Keep It"), QMessageBox::RejectRole);
    // Keeping is the safe answer: Return and Esc both keep.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    // For buttons added by hand exec() returns an opaque value, so the answer is read from the
    // clicked button.
    return box.clickedButton() == yesButton;
}

// Returns a reference so that setAsker can assign through it. An empty function is replaced by the
// dialog on the next call, which is how an empty asker restores it.
StartupSettings::Asker &installedAsker()
{
    static StartupSettings::Asker asker;
    if (!asker)
        asker = askByDialog;
    return asker;
}

// The update command is given no item, while removal names one; the key already holds the new
// value when either runs.
void placeItem(const QString &key, StatusItemHost::Item item, bool on)
{
    store(key, on);
    if (on)
        AppCommands::shared().callUpdateStatusItems();
    else
        AppCommands::shared().callRemoveStatusItem(item);
}
} // namespace

bool StartupSettings::launchOnStartup()
{
    return LoginItem::isEnabled(LoginItem::helperIdentifier());
}

StartupSettings::LoginChange StartupSettings::setLaunchOnStartup(bool on, QWidget *parent)
{
    const QString id = LoginItem::helperIdentifier();
    LoginItem::Outcome outcome = LoginItem::change(id, on);
    if (outcome.result == LoginItem::Result::UsersEntry) {
        const QString question =
            on ? QStringLiteral("An autostart entry that Tempelo PRO did not write is at %1. Replace it with one "
                                "that starts Tempelo PRO at login?")
                     .arg(outcome.usersEntry)
               : QStringLiteral("The autostart entry at %1 starts Tempelo PRO at login, but Tempelo PRO did not "
                                "write it. Remove it?")
                     .arg(outcome.usersEntry);
        // A "no" returns before the key is stored. The state is read afresh, so a user who turns
        // the switch off but keeps an entry gets on = true back with the message.
        if (!installedAsker()(parent, question, on ? QStringLiteral("Replace") : QStringLiteral("Remove"))) {
            const QString kept =
                on ? QStringLiteral("Your own autostart entry at %1 was kept, so Tempelo PRO does not start at login.")
                   : QStringLiteral("Your own autostart entry at %1 was kept; it still starts Tempelo PRO at login.");
            return {launchOnStartup(), kept.arg(outcome.usersEntry)};
        }
        // The third argument is passed only after a "yes". The new outcome replaces the first, so
        // the check below covers both attempts.
        outcome = LoginItem::change(id, on, true);
    }
    if (!outcome) {
        const QString failed =
            on ? QStringLiteral("Tempelo PRO could not be set to start at login: %1.")
               : QStringLiteral("Tempelo PRO could not be taken out of the programs started at login: %1.");
        return {launchOnStartup(), failed.arg(outcome.reason)};
    }
    store(runOnLoginKey, on);
    return {on, {}};
}

void StartupSettings::setAsker(Asker asker)
{
    installedAsker() = std::move(asker);
}

bool StartupSettings::dockIconHidden()
{
    // Inverted here and in the setter: hiding stores false, which reads back as hidden = true.
    return !stored(dockIconKey);
}

void StartupSettings::setDockIconHidden(bool hidden)
{
    AppCommands::shared().callSetDockIconVisible(!hidden);
    store(dockIconKey, !hidden);
}

bool StartupSettings::blackAndWhiteIcons()
{
    return stored(blackAndWhiteKey);
}

void StartupSettings::setBlackAndWhiteIcons(bool on)
{
    store(blackAndWhiteKey, on);
    AppCommands::shared().callUpdateStatusItems();
}

bool StartupSettings::alarmsOnStatusBar()
{
    return stored(alarmsKey);
}

void StartupSettings::setAlarmsOnStatusBar(bool on)
{
    placeItem(alarmsKey, StatusItemHost::Item::Alarms, on);
}

bool StartupSettings::worldClockOnStatusBar()
{
    return stored(worldClockKey);
}

void StartupSettings::setWorldClockOnStatusBar(bool on)
{
    placeItem(worldClockKey, StatusItemHost::Item::WorldClock, on);
}

void StartupSettings::showStatusPopover()
{
    AppCommands::shared().callShowStatusPopover();
}
