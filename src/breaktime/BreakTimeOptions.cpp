/*
 * Loads the break settings from the user defaults into static options and writes each accepted
 * value back, so that option and store agree afterwards. Numbers are fitted to their range by
 * asShown(), which changes neither option nor store and so also serves callers that read an option
 * later.
 */
#include "breaktime/BreakTimeOptions.h"

#include "breaktime/BreakTimeGradient.h"

#include "platform/UserDefaults.h"

#include <QVariantList>

#include <algorithm>

namespace {

UserDefaults &store()
{
    return UserDefaults::standard();
}

void loadBool(const char *key, bool &option)
{
    const QString name = QString::fromLatin1(key);
    option = store().boolForKey(name);
    store().setBool(name, option);
}

// A number the page shows as it is stored only within its range.
void loadChoice(const char *key, BreakTimeOptions::Choice choice, int &option)
{
    const QString name = QString::fromLatin1(key);
    option = BreakTimeOptions::asShown(choice, store().integerForKey(name));
    // Writes the fitted number, not the one read: a stored hour of 30 becomes 23 in both places.
    store().setInteger(name, option);
}

QVariantList toVariantList(const QStringList &list)
{
    QVariantList out;
    out.reserve(list.size());
    for (const QString &s : list)
        out.append(s);
    return out;
}

} // namespace

int BreakTimeOptions::asShown(Choice choice, qint64 stored)
{
    // Clamped in 64 bits before narrowing. An hour stored as 4294967301 gives 23; cut to 32 bits
    // first, it would pass as 5.
    const auto within = [stored](int low, int high) { return int(std::clamp<qint64>(stored, low, high)); };
    switch (choice) {
    case Choice::interval:
        return within(intervalMinimum, intervalMaximum);
    case Choice::length:
        return within(lengthMinimum, lengthMaximum);
    case Choice::hour:
        return within(0, 23);
    case Choice::minute:
        return within(0, 59);
    case Choice::background:
        // The gradient chooser turns to its first or last item.
        return within(0, BreakTimeGradient::count - 1);
    case Choice::content:
        // A value outside the range is not moved to the nearest end: too low or too high, it
        // becomes joke.
        return stored >= int(BreakContentType::quote) && stored <= int(BreakContentType::joke)
                   ? int(stored)
                   : int(BreakContentType::joke);
    }
    return int(stored);
}

const QStringList &BreakTimeOptions::activeAppsIDs()
{
    return s_activeAppsIDs;
}

void BreakTimeOptions::setActiveAppsIDs(const QStringList &ids)
{
    // The list is replaced as a whole, so an empty one removes all exceptions.
    s_activeAppsIDs = ids;
    store().setObject(QStringLiteral("BTActiveAppsIDs"), toVariantList(ids));
}

void BreakTimeOptions::loadBreakTimeOptions()
{
    loadBool("BTEnableBreakTime", enableBreakTime);
    loadChoice("BTTimeBetweenBreaks", Choice::interval, timeBetweenBreaks);
    loadChoice("BTLenghtOfBreak", Choice::length, lengthOfBreak);
    loadBool("BTenableBreakTimeAlways", enableBreakTimeAlways);

    // Day names are kept unchecked; BreakTimeMechanism::dayNumber() gives 0 for an unknown one, so
    // it has no effect there.
    activeDays = store().stringForKey(QStringLiteral("BTActiveDays"));
    store().setString(QStringLiteral("BTActiveDays"), activeDays);

    loadChoice("BTProgramBeginTimeHour", Choice::hour, programBeginTimeHour);
    loadChoice("BTProgramBeginTimeMinute", Choice::minute, programBeginTimeMinute);
    loadChoice("BTProgramEndTimeHour", Choice::hour, programEndTimeHour);
    loadChoice("BTProgramEndTimeMinute", Choice::minute, programEndTimeMinute);

    // Anything but texts in the stored list is left out.
    QStringList ids;
    for (const QVariant &v : store().arrayForKey(QStringLiteral("BTActiveAppsIDs"))) {
        // Tests the stored type, since toString() would also turn a number into text.
        if (UserDefaults::isString(v))
            ids.append(v.toString());
    }
    // Going through the setter also replaces the stored list with the filtered one.
    setActiveAppsIDs(ids);

    loadBool("BTEnforceBreakTime", enforceBreakTime);
    loadBool("BTUserDidConfiguredBreakTime", userDidConfigureBreakTime);
    loadBool("BTAppearenceUseRandomBackground", useRandomBackground);
    loadChoice("BTAppearenceCurrentBackground", Choice::background, currentBackground);
    loadChoice("BTAppearenceInfoContent", Choice::content, infoContent);
}
