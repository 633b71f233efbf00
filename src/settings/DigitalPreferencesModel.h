/*
 * Wraps ThemeRecord for the digital face, pairing it with the descriptor held by the live
 * settings. Reading all themes and reading by uuid differ just in the filter passed to the private
 * fetch.
 */
#pragma once

#include "settings/DigitalClockPreferences.h"
#include "settings/ThemeRecord.h"

// A saved digital theme.
class DigitalPreferencesModel : public ThemeRecord
{
public:
    DigitalPreferencesModel() : ThemeRecord(DigitalClockPreferences::live().descriptor()) {}
    explicit DigitalPreferencesModel(ThemeRecord record) : ThemeRecord(std::move(record)) {}

    static std::vector<DigitalPreferencesModel> all(QSqlDatabase &db) { return fetched(db, std::nullopt); }
    static std::vector<DigitalPreferencesModel> withUuid(QSqlDatabase &db, const QString &uuid) { return fetched(db, uuid); }

private:
    // std::nullopt means no filter; an empty uuid is still passed on as a filter.
    static std::vector<DigitalPreferencesModel> fetched(QSqlDatabase &db, const std::optional<QString> &uuid)
    {
        std::vector<DigitalPreferencesModel> models;
        for (ThemeRecord &r : ThemeRecord::fetch(DigitalClockPreferences::live().descriptor(), db, uuid))
            models.emplace_back(std::move(r));
        return models;
    }
};
