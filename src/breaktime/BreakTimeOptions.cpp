#include "breaktime/BreakTimeOptions.h"

#include "platform/UserDefaults.h"

#include <QVariantList>

#include <algorithm>
#include <limits>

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

// Numbers beyond an int read as its nearest end rather than wrapping.
void loadInt(const char *key, int &option)
{
    const QString name = QString::fromLatin1(key);
    const qint64 value = store().integerForKey(name);
    option = int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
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

const QStringList &BreakTimeOptions::activeAppsIDs()
{
    return s_activeAppsIDs;
}

void BreakTimeOptions::setActiveAppsIDs(const QStringList &ids)
{
    s_activeAppsIDs = ids;
    store().setObject(QStringLiteral("BTActiveAppsIDs"), toVariantList(ids));
}

void BreakTimeOptions::loadBreakTimeOptions()
{
    loadBool("BTEnableBreakTime", enableBreakTime);
    loadInt("BTTimeBetweenBreaks", timeBetweenBreaks);
    loadInt("BTLenghtOfBreak", lengthOfBreak);
    loadBool("BTenableBreakTimeAlways", enableBreakTimeAlways);

    activeDays = store().stringForKey(QStringLiteral("BTActiveDays"));
    store().setString(QStringLiteral("BTActiveDays"), activeDays);

    loadInt("BTProgramBeginTimeHour", programBeginTimeHour);
    loadInt("BTProgramBeginTimeMinute", programBeginTimeMinute);
    loadInt("BTProgramEndTimeHour", programEndTimeHour);
    loadInt("BTProgramEndTimeMinute", programEndTimeMinute);

    // Anything but texts in the stored list is left out.
    QStringList ids;
    for (const QVariant &v : store().arrayForKey(QStringLiteral("BTActiveAppsIDs"))) {
        if (UserDefaults::isString(v))
            ids.append(v.toString());
    }
    setActiveAppsIDs(ids);

    loadBool("BTEnforceBreakTime", enforceBreakTime);
    loadBool("BTUserDidConfiguredBreakTime", userDidConfigureBreakTime);
    loadBool("BTAppearenceUseRandomBackground", useRandomBackground);
    loadInt("BTAppearenceCurrentBackground", currentBackground);
    loadInt("BTAppearenceInfoContent", infoContent);
}
