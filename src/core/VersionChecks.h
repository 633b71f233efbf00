#pragma once

#include <QList>
#include <QString>

#include <optional>

// Version tests of the launch: whether stored settings are too old to keep and
// whether the what's-new pages are due. Versions are dotted numbers ("2",
// "2.5", "2.5.1") compared part by part, missing parts counting as 0.

// The parts of a dotted version; none for anything else (empty, blanks,
// signs, letters, empty parts such as "2..1" or "2.").
std::optional<QList<int>> parseDottedVersion(const QString &text);

// Negative, zero or positive as a is below, equal to or above b.
int compareDottedVersions(const QList<int> &a, const QList<int> &b);

// The settings of the first release series (1.0 or 1.0.x) are wiped, but
// never settings written by the running version itself or a newer one, so a
// build numbered 1.0.x cannot wipe its own settings at every start.
bool shouldResetSettingsFromVersion(const QString &lastVersion, const QString &currentVersion);

// Due when the last version is unknown or below 2.0 and the current one is
// unknown or below 2.5.
bool shouldShowWhatsNew(const QString &lastVersion, const QString &currentVersion);

// The running program's version text, read once; "-1.0" when the build
// carries none.
QString currentAppVersion();
