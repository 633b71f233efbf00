/*
 * Holds the program's shared mutable state as plain variables and hands out fixed values through
 * functions. Each of those functions builds its value in a static local on the first call and
 * returns a reference to that same object from then on, so a caller may keep the reference. The
 * exclusion test does not search the name list directly: it derives a lower-cased set from it once
 * and looks names up there.
 */
#include "core/Globals.h"

#include "core/ClockFontLists.h"
#include "platform/DataFolder.h"

#include <QSet>

int currentClockType = clockTypeNone;
bool clockIsAnchored = false;
bool isEditingAlarm = false;
bool shouldCommitEditedAlarm = false;
bool isBreakScreenShowing = false;
int worldClockStyle = 0;
bool worldClockDayNightAsIcon = true;
bool worldClockUses12HourFormat = false;
// Filled during static initialisation, unlike the function-local values below. The order between
// source files is not fixed, so a static initialiser elsewhere must not read it.
const QString clockFontNames = ClockFontLists::titles(ClockFontLists::List::ClockTexts);

const QString &applicationSupportPath()
{
    static const QString path = DataFolder::path();
    return path;
}

const QColor &defaultWhiteColor()
{
    static const QColor color(Qt::white);
    return color;
}

const QColor &defaultBlackColor()
{
    static const QColor color(Qt::black);
    return color;
}

const QColor &defaultGrayColor()
{
    // Equal channels keep the colour neutral; 0.594 of the full range is about 151 on a scale of 0
    // to 255.
    static const QColor color = QColor::fromRgbF(0.594f, 0.594f, 0.594f, 1.0f);
    return color;
}

const QColor &defaultRedColor()
{
    static const QColor color = QColor::fromRgbF(0.722f, 0.0f, 0.068f, 1.0f);
    return color;
}

const QStringList &excludedApplicationNames()
{
    // Callers receive these spellings and this order unchanged; case is folded only in the lookup
    // set below.
    static const QStringList names = {
        QStringLiteral("aam registration notifier"),
        QStringLiteral("aam updates notifier"),
        QStringLiteral("aamlauncherutil"),
        QStringLiteral("aasiapp"),
        QStringLiteral("accfinderbundleloader"),
        QStringLiteral("Accessibility Inspector"),
        QStringLiteral("Acrobat Distiller"),
        QStringLiteral("Activity Monitor"),
        QStringLiteral("Adobe AIR Application Installer"),
        QStringLiteral("Adobe AIR Uninstaller"),
        QStringLiteral("Adobe Application Manager"),
        QStringLiteral("Adobe Application Updater"),
        QStringLiteral("Adobe Extension Manager"),
        QStringLiteral("Adobe Flash Player Install Manager"),
        QStringLiteral("Adobe Help"),
        QStringLiteral("AdobeIPCBroker"),
        QStringLiteral("AirPort Utility"),
        QStringLiteral("App Store"),
        QStringLiteral("Audio MIDI Setup"),
        QStringLiteral("Automator"),
        QStringLiteral("Bluetooth File Exchange"),
        QStringLiteral("Boot Camp Assistant"),
        QStringLiteral("CCLibrary"),
        QStringLiteral("CCXProcess"),
        QStringLiteral("Core Sync"),
        QStringLiteral("Creative Cloud"),
        QStringLiteral("CreativeCloud(URIHandler)"),
        QStringLiteral("Dashboard"),
        QStringLiteral("DesktopReplayer"),
        QStringLiteral("Disk Utility"),
        QStringLiteral("Font Book"),
        QStringLiteral("Grapher"),
        QStringLiteral("ILST_21_0_0"),
        QStringLiteral("ILST_21_0_0"),
        QStringLiteral("Keychain Access"),
        QStringLiteral("Migration Assistant"),
        QStringLiteral("Launchpad"),
        QStringLiteral("System Information"),
        QStringLiteral("System Preferences"),
        QStringLiteral("Terminal"),
        QStringLiteral("Time Machine"),
        QStringLiteral("VoiceOver Utility"),
        QStringLiteral("adobe_licutil"),
        QStringLiteral("setup"),
        QStringLiteral("{41C543D4-AC29-4B7E-B95D-D73B7EB2EFBB}"),
        QStringLiteral("Install"),
        QStringLiteral("Instruments"),
        QStringLiteral("Keynote"),
        QStringLiteral("ColorSync Utility"),
        QStringLiteral("Console"),
        QStringLiteral("Contacts"),
        QStringLiteral("Dictionary"),
        QStringLiteral("Digital Color Meter"),
        QStringLiteral("Grab"),
        QStringLiteral("Parallels Link"),
        QStringLiteral("Parallels Mounter"),
        QStringLiteral("Preview"),
        QStringLiteral("Reminders"),
    };
    return names;
}

// Whole names are compared, never parts: "TERMINAL" becomes "terminal" and matches, while
// "Terminal 2" does not.
bool isExcludedApplicationName(const QString &name)
{
    // Filling the set once is enough because the list is constant. The repeated "ILST_21_0_0"
    // collapses to one entry here.
    static const QSet<QString> lowered = [] {
        QSet<QString> set;
        for (const QString &entry : excludedApplicationNames())
            set.insert(entry.toLower());
        return set;
    }();
    // The argument must be folded by the same toLower() as the entries, or names with capitals
    // would never match.
    return lowered.contains(name.toLower());
}
