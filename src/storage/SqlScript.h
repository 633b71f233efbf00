#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Runs the SQL files kept in the repository (schema, seed rows, test
// fixtures). Qt Sql executes one statement per query, so scripts are split
// here rather than handed to the driver whole.
class SqlScript
{
public:
    // Statements without their terminating ';'. Semicolons inside quotes,
    // comments and CREATE TRIGGER ... END bodies do not split.
    static QStringList split(const QString &script);
    // Runs every statement in order; stops at the first failure and puts the
    // driver's message, with the statement, into *error.
    static bool run(QSqlDatabase &db, const QString &script, QString *error = nullptr);
    static bool runFile(QSqlDatabase &db, const QString &path, QString *error = nullptr);
};
