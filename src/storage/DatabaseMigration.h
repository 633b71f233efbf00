#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

#include <functional>

// Fills the fields that later versions added to theme records stored by
// older ones. Runs inside the caller's transaction, after the tables have
// been given their new columns.
class DatabaseMigration
{
public:
    using EventSink = std::function<void(const QString &event, const QVariantMap &properties)>;

    static const QString eventName;       // "SQLiteMigration"
    static const QString oldVersionKey;   // "SQLiteOldVersion"
    static const QString targetVersionKey; // "SQLiteTargetVersion"

    // False (with a reason) when a statement fails; the caller rolls back.
    static bool migrateDatabase(QSqlDatabase &db, int oldSchemaVersion, const EventSink &events,
                                QString *error = nullptr);
};
