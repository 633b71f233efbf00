#pragma once

#include "alarms/AlarmObject.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The "AlarmObject" table of the object database. Every statement binds its
// values. Writes are meant to run inside ObjectDatabase::write; each returns
// false (with the driver's message in *error when given) when the statement
// fails, so the caller can leave its own state as it was.
class AlarmStore
{
public:
    // All rows in database order (insertion order, an updated row keeping its
    // place); *ok is false when the query fails. Each field is read up to a
    // cap (texts cut, an overlong path or number read as empty), and a row
    // without a usable uuid is skipped, so a damaged row costs neither the
    // memory nor the other rows.
    static QList<AlarmObject> allAlarms(QSqlDatabase &db, bool *ok = nullptr, QString *error = nullptr);
    // The row of one uuid, or none.
    static std::optional<AlarmObject> find(QSqlDatabase &db, const QString &uuid);
    // Add-or-update by primary key: a stored uuid keeps its row and place.
    static bool addOrUpdate(QSqlDatabase &db, const AlarmObject &alarm, QString *error = nullptr);
    // True also when no row had the uuid.
    static bool remove(QSqlDatabase &db, const QString &uuid, QString *error = nullptr);
};
