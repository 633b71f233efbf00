/*
 * Parses dotted versions into number lists and decides from them what a launch does with stored
 * settings and the what's-new pages. An unreadable last version keeps the settings but counts as
 * old for the pages. An unreadable current version allows the reset and counts as early for the
 * pages.
 */
#include "core/VersionChecks.h"

#include <QCoreApplication>

std::optional<QList<int>> parseDottedVersion(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    QList<int> parts;
    for (const QString &part : text.split(QLatin1Char('.'))) {
        // Nine digits reach at most 999999999, which fits an int, so toInt below cannot overflow.
        if (part.isEmpty() || part.size() > 9)
            return std::nullopt;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        parts.append(part.toInt());
    }
    return parts;
}

int compareDottedVersions(const QList<int> &a, const QList<int> &b)
{
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Padding with 0 makes "2.5" equal to "2.5.0" and lower than "2.5.1".
        const int x = i < a.size() ? a[i] : 0;
        const int y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool shouldResetSettingsFromVersion(const QString &lastVersion, const QString &currentVersion)
{
    const auto last = parseDottedVersion(lastVersion);
    if (!last || last->size() < 2 || last->size() > 3 || (*last)[0] != 1 || (*last)[1] != 0)
        return false;
    const auto current = parseDottedVersion(currentVersion);
    // With last 1.0.2, a current 1.0.2 compares as 0 and keeps the settings, while 2.5 resets
    // them.
    return !current || compareDottedVersions(*last, *current) < 0;
}

bool shouldShowWhatsNew(const QString &lastVersion, const QString &currentVersion)
{
    const auto last = parseDottedVersion(lastVersion);
    const auto current = parseDottedVersion(currentVersion);
    const bool lastIsOld = !last || compareDottedVersions(*last, {2, 0}) < 0;
    const bool currentIsEarly = !current || compareDottedVersions(*current, {2, 5}) < 0;
    return lastIsOld && currentIsEarly;
}

QString currentAppVersion()
{
    // The build's version never changes while the program runs.
    static const QString version = [] {
        const QString stamped = QCoreApplication::applicationVersion();
        // The minus sign makes parseDottedVersion reject this text, so a build without a version
        // counts as unknown in the checks above.
        return stamped.isEmpty() ? QStringLiteral("-1.0") : stamped;
    }();
    return version;
}
