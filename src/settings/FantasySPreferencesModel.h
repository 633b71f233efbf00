/*
 * Wraps generic theme records as Fantasy Seconds themes, using the descriptor of the live settings
 * both to shape a new record and to fetch saved ones.
 */
#pragma once

#include "settings/FantasyPreferences.h"
#include "settings/ThemeRecord.h"

// A saved Fantasy Seconds theme.
class FantasySPreferencesModel : public ThemeRecord
{
public:
    FantasySPreferencesModel() : ThemeRecord(FantasySecondsPreferences::live().descriptor()) {}
    explicit FantasySPreferencesModel(ThemeRecord record) : ThemeRecord(std::move(record)) {}

    static std::vector<FantasySPreferencesModel> all(QSqlDatabase &db) { return fetched(db, std::nullopt); }
    static std::vector<FantasySPreferencesModel> withUuid(QSqlDatabase &db, const QString &uuid) { return fetched(db, uuid); }

private:
    // Without a uuid the fetch is unfiltered. The records are moved, not copied, into the typed
    // models, in the order fetched.
    static std::vector<FantasySPreferencesModel> fetched(QSqlDatabase &db, const std::optional<QString> &uuid)
    {
        std::vector<FantasySPreferencesModel> models;
        for (ThemeRecord &r : ThemeRecord::fetch(FantasySecondsPreferences::live().descriptor(), db, uuid))
            models.emplace_back(std::move(r));
        return models;
    }
};
