/*
 * Forwards the start call and events to the shared analytics client, first running each property
 * value through cutPropertyValue; event names and property keys go unchanged.
 */
#include "core/TrackingSystem.h"

#include "platform/UserDefaults.h"

#include <QTextBoundaryFinder>

const QString TrackingSystem::appSecretKey = QStringLiteral("AnalyticsAppSecret");

void TrackingSystem::startTracking()
{
    Analytics::shared().start(UserDefaults::standard().stringForKey(appSecretKey),
                              {Analytics::Service::UsageAnalytics, Analytics::Service::CrashReports});
}

void TrackingSystem::trackEvent(const QString &eventName)
{
    Analytics::shared().trackEvent(eventName);
}

void TrackingSystem::trackEvent(const QString &eventName, const EventProperties &properties)
{
    // The caller's map is const, so the values are cut in a copy.
    EventProperties cut = properties;
    for (auto it = cut.begin(); it != cut.end(); ++it)
        it.value() = cutPropertyValue(it.value());
    Analytics::shared().trackEvent(eventName, cut);
}

QString TrackingSystem::cutPropertyValue(const QString &value)
{
    if (value.isEmpty())
        return QStringLiteral("nil");
    // Count grapheme clusters, so an emoji (a surrogate pair, or several code
    // points joined) is kept or dropped whole.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, value);
    qsizetype end = 0;
    for (int n = 0; n < maximumPropertyLength; ++n) {
        end = finder.toNextBoundary();
        // No boundary is left, so the value is within the limit: one of 3 clusters ends here on
        // the fourth step.
        if (end < 0)
            return value;
    }
    // end counts UTF-16 units, not clusters: 125 emoji of one surrogate pair each put it at 250.
    return end >= value.size() ? value : value.left(end);
}
