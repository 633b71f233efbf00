// Builds the database that ships with the program: the current schema, then
// the seed rows (factory themes, city and country tables) of the given SQL
// files, at the current schema version.
//
//   tempelo-seed-database <output.sqlite> [rows.sql ...]

#include "storage/DatabaseSchema.h"
#include "storage/ObjectDatabase.h"
#include "storage/SqlScript.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {
int failWith(const QString &message)
{
    std::fprintf(stderr, "tempelo-seed-database: %s\n", qPrintable(message));
    return 1;
}

int build(const QString &output, const QStringList &rowFiles)
{
    // Build into a side file and rename it at the end, so a failed build leaves an earlier output
    // as it was.
    const QString partial = output + QStringLiteral(".partial");
    // A leftover from an interrupted run would be opened as an existing database, with its tables
    // already in it.
    QFile::remove(partial);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
    db.setDatabaseName(partial);
    if (!db.open())
        return failWith(db.lastError().text());
    QString error;
    QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    const bool ok = ObjectDatabase::write(db, [&](QSqlDatabase &d) {
        if (!DatabaseSchema::create(d, &error))
            return false;
        for (const QString &f : rowFiles) {
            if (!SqlScript::runFile(d, f, &error))
                return false;
        }
        QSqlQuery q(d);
        if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(ObjectDatabase::schemaVersion))) {
            error = q.lastError().text();
            return false;
        }
        return true;
    });
    // VACUUM cannot run inside a transaction, hence after the write and only if it succeeded.
    if (ok)
        QSqlQuery(db).exec(QStringLiteral("VACUUM"));
    db.close();
    if (!ok) {
        QFile::remove(partial);
        return failWith(error.isEmpty() ? QStringLiteral("the seed rows could not be written") : error);
    }
    // QFile::rename does not overwrite, so the old output has to go first.
    QFile::remove(output);
    if (!QFile::rename(partial, output))
        return failWith(QStringLiteral("cannot write %1").arg(output));
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return failWith(QStringLiteral("usage: tempelo-seed-database <output.sqlite> [rows.sql ...]"));
    const int rc = build(args.first(), args.mid(1));
    // By now build() has returned and its QSqlDatabase is gone; removing the connection while one
    // is alive makes Qt warn that it is still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));
    return rc;
}
