/*
 * Wraps ThemeRecord for the Bend face, so a default-built theme takes its layout from the live
 * settings' descriptor. The two public readers share one private fetch, which turns the base
 * records into models.
 */
#pragma once

#include "settings/BendClockPreferences.h"
#include "settings/ThemeRecord.h"

// A saved Bend theme.
class BendPreferencesModel : public ThemeRecord
{
public:
    BendPreferencesModel() : ThemeRecord(BendClockPreferences::live().descriptor()) {}
    explicit BendPreferencesModel(ThemeRecord record) : ThemeRecord(std::move(record)) {}

    static std::vector<BendPreferencesModel> all(QSqlDatabase &db) { return fetched(db, std::nullopt); }
    static std::vector<BendPreferencesModel> withUuid(QSqlDatabase &db, const QString &uuid) { return fetched(db, uuid); }

private:
    static std::vector<BendPreferencesModel> fetched(QSqlDatabase &db, const std::optional<QString> &uuid)
    {
        std::vector<BendPreferencesModel> models;
        // Elements are taken by non-const reference so each record can be moved.
        for (ThemeRecord &r : ThemeRecord::fetch(BendClockPreferences::live().descriptor(), db, uuid))
            models.emplace_back(std::move(r));
        return models;
    }
};
