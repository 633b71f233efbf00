/*
 * Turns generic records into Hibrid themes: the live settings' descriptor shapes a new theme and
 * drives both queries, which share one private fetch.
 */
#pragma once

#include "settings/HibridClockPreferences.h"
#include "settings/ThemeRecord.h"

// A saved Hibrid theme.
class HibridPreferencesModel : public ThemeRecord
{
public:
    HibridPreferencesModel() : ThemeRecord(HibridClockPreferences::live().descriptor()) {}
    explicit HibridPreferencesModel(ThemeRecord record) : ThemeRecord(std::move(record)) {}

    static std::vector<HibridPreferencesModel> all(QSqlDatabase &db) { return fetched(db, std::nullopt); }
    static std::vector<HibridPreferencesModel> withUuid(QSqlDatabase &db, const QString &uuid) { return fetched(db, uuid); }

private:
    // An empty optional asks for all themes, a set one for those with that uuid. The non-const
    // reference lets each record be moved out of the fetched list.
    static std::vector<HibridPreferencesModel> fetched(QSqlDatabase &db, const std::optional<QString> &uuid)
    {
        std::vector<HibridPreferencesModel> models;
        for (ThemeRecord &r : ThemeRecord::fetch(HibridClockPreferences::live().descriptor(), db, uuid))
            models.emplace_back(std::move(r));
        return models;
    }
};
