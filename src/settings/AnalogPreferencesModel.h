/*
 * Gives saved analog themes their own type over ThemeRecord, tied to the analog descriptor, so
 * that fetched records come back as models ready to apply.
 */
#pragma once

#include "settings/AnalogClockPreferences.h"
#include "settings/ThemeRecord.h"

// A saved analog theme.
class AnalogPreferencesModel : public ThemeRecord
{
public:
    AnalogPreferencesModel() : ThemeRecord(AnalogClockPreferences::live().descriptor()) {}
    explicit AnalogPreferencesModel(ThemeRecord record) : ThemeRecord(std::move(record)) {}

    static std::vector<AnalogPreferencesModel> all(QSqlDatabase &db) { return fetched(db, std::nullopt); }
    static std::vector<AnalogPreferencesModel> withUuid(QSqlDatabase &db, const QString &uuid) { return fetched(db, uuid); }

private:
    static std::vector<AnalogPreferencesModel> fetched(QSqlDatabase &db, const std::optional<QString> &uuid)
    {
        std::vector<AnalogPreferencesModel> models;
        // The non-const reference lets each record be moved out; emplace_back is needed because
        // the constructor is explicit.
        for (ThemeRecord &r : ThemeRecord::fetch(AnalogClockPreferences::live().descriptor(), db, uuid))
            models.emplace_back(std::move(r));
        return models;
    }
};
