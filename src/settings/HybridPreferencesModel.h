/*
 * Ties the general theme record to the Hybrid descriptor, so that new and fetched records use the
 * same table of settings as the live clock.
 */
#pragma once

#include "settings/HybridClockPreferences.h"
#include "settings/ThemeRecord.h"

// A saved Hybrid theme.
class HybridPreferencesModel : public ThemeRecord
{
public:
    HybridPreferencesModel() : ThemeRecord(HybridClockPreferences::live().descriptor()) {}
    explicit HybridPreferencesModel(ThemeRecord record) : ThemeRecord(std::move(record)) {}

    static std::vector<HybridPreferencesModel> all(QSqlDatabase &db) { return fetched(db, std::nullopt); }
    static std::vector<HybridPreferencesModel> withUuid(QSqlDatabase &db, const QString &uuid) { return fetched(db, uuid); }

private:
    static std::vector<HybridPreferencesModel> fetched(QSqlDatabase &db, const std::optional<QString> &uuid)
    {
        std::vector<HybridPreferencesModel> models;
        // The fetched records are temporaries of this loop, so each is moved into its model
        // instead of being copied.
        for (ThemeRecord &r : ThemeRecord::fetch(HybridClockPreferences::live().descriptor(), db, uuid))
            models.emplace_back(std::move(r));
        return models;
    }
};
