#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The tables of the object database, kept as SQL files in the program's
// resources and run in file-name order.
class DatabaseSchema
{
public:
    // Resource paths of the schema files, sorted by name.
    static QStringList files();
    // Creates whatever tables and indexes are missing. Runs no transaction of
    // its own.
    static bool create(QSqlDatabase &db, QString *error = nullptr);
    // Brings a file written by an older version to the current tables: every
    // column the schema declares but the file lacks is added with its declared
    // default, then missing tables and indexes are created. Columns the schema
    // no longer has are left alone. Runs no transaction of its own.
    static bool upgrade(QSqlDatabase &db, QString *error = nullptr);
    // True when db already has every table, column and index of the schema,
    // so that upgrade would change nothing; reads only, for files that must
    // not or cannot be written. False too when the schema cannot be read.
    static bool isCurrent(QSqlDatabase &db);
    // Names of the program's tables present in db.
    static QStringList tables(QSqlDatabase &db);
    // Column definitions of a CREATE TABLE statement, keyed by column name
    // (table constraints are skipped).
    static QList<QPair<QString, QString>> columnDefinitions(const QString &createTable);
};
