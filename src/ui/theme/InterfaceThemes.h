#pragma once

#include <QString>
#include <QVariantMap>

// Named interface colour themes, all kept in one property-list file in the
// data folder: a dictionary from theme name to theme dictionary. Nothing is
// cached; every call reads the file anew.

inline constexpr const char *interfaceThemesFileName = "InterfaceColorsThemes.plist";
// User default naming the theme to apply; "Default" when none is stored.
inline constexpr const char *interfaceStyleDefaultsKey = "PreferencesInterfaceStyle";

// Where the themes file lives; empty when the data folder cannot be created.
QString interfaceThemesFilePath();

// All themes by name; empty when the file is missing, unreadable or its top
// level is not a dictionary. Installs the shipped file first when missing.
// A file too large or too deeply nested ever to be read is moved aside as
// "<name>.broken[-N]" (the user is told once) and the shipped file installed
// in its place; other unreadable files are left for the user to mend.
QVariantMap loadInterfaceThemes();

// Copies the shipped themes file into the data folder (created if needed)
// unless a themes file is already there; an existing file is never replaced,
// so saved themes survive updates. False (with a reason) when it was missing
// and could not be installed.
bool installInterfaceThemesFile(QString *error = nullptr);

// Adds the theme under the name, replacing one of that name and keeping every
// other theme, and writes the whole file atomically. False (with a reason)
// when the file could not be written, or could not be read: then it is left
// as it is, so no theme of the user's is lost.
bool storeInterfaceTheme(const QString &name, const QVariantMap &theme, QString *error = nullptr);
// Posted (no object) once storeInterfaceTheme has written the file: what
// lists the themes lists them again.
inline constexpr const char *interfaceThemesStoredNotification = "interfaceThemesStoredNotification";

// Applies the theme named by "PreferencesInterfaceStyle" (or "Default") when
// the file has it as a dictionary; true when a theme was applied.
bool applySelectedInterfaceTheme();
