#pragma once

#include "platform/Analytics.h"

#include <QString>

// The one way the program talks to the usage-analytics and crash-report
// client.
class TrackingSystem
{
public:
    // Longest property value sent, in user-perceived characters.
    static constexpr int maximumPropertyLength = 125;
    // User-defaults key holding the app secret; the secret is kept out of the
    // source and out of every log.
    static const QString appSecretKey;

    // Starts the client with the app secret, usage analytics and crash reports.
    static void startTracking();
    static void trackEvent(const QString &eventName);
    // Every value is cut to its first 125 characters; an empty one is sent as "nil".
    static void trackEvent(const QString &eventName, const EventProperties &properties);

    static QString cutPropertyValue(const QString &value);
};
