/*
 * Wraps ThemeRecord for the Fantasy Minutes face, using the descriptor of that face's live
 * settings both for a new theme and for reading stored ones. Both public readers end in the same
 * private fetch.
 */
#pragma once

#include "settings/FantasyPreferences.h"
#include "settings/ThemeRecord.h"

// A saved Fantasy Minutes theme.
class FantasyMPreferencesModel : public ThemeRecord
{
public:
    FantasyMPreferencesModel() : ThemeRecord(FantasyMinutesPreferences::live().descriptor()) {}
    explicit FantasyMPreferencesModel(ThemeRecord record) : ThemeRecord(std::move(record)) {}

    static std::vector<FantasyMPreferencesModel> all(QSqlDatabase &db) { return fetched(db, std::nullopt); }
    static std::vector<FantasyMPreferencesModel> withUuid(QSqlDatabase &db, const QString &uuid) { return fetched(db, uuid); }

private:
    static std::vector<FantasyMPreferencesModel> fetched(QSqlDatabase &db, const std::optional<QString> &uuid)
    {
        std::vector<FantasyMPreferencesModel> models;
        // Moving hands each record over to its model through the explicit constructor.
        for (ThemeRecord &r : ThemeRecord::fetch(FantasyMinutesPreferences::live().descriptor(), db, uuid))
            models.emplace_back(std::move(r));
        return models;
    }
};
