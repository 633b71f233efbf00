#pragma once

#include <QVariantMap>

class UserDefaults;

// The values every launch registers before anything reads user defaults.
// Registered values are never written to disk; they answer reads of keys
// the user has not set, so readers need no presence checks.

// The 36 launch defaults, keyed by their user-defaults names.
QVariantMap launchDefaultSettings();
// Registers the launch defaults with the standard store (or the given one).
void registerDefaultSettings();
void registerDefaultSettings(UserDefaults &defaults);
// The hours "0" to "23", each false: no hour is quiet until the user says so.
QVariantMap defaultQuietTimesState();
