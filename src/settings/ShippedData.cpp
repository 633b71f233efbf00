/*
 * Brings a database up to the shipped data of a seed file: the two versions are compared first,
 * and the work stops there when the database is not behind. Otherwise the missing factory themes
 * are read into memory through a second, read-only connection, and the seed is then attached to
 * the target connection for the bulk copy of the city tables. Themes, tables and the new version
 * number are written in one ObjectDatabase::write call, so the version cannot be stored without
 * the rows it stands for.
 */
#include "settings/ShippedData.h"

#include "settings/ClockTypeSettings.h"
#include "settings/ThemeRecord.h"
#include "storage/ObjectDatabase.h"
#include "storage/ScratchConnection.h"

#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>

#include <vector>

namespace {

// The shipped tables copied whole, and their columns.
struct ShippedTable
{
    const char *name;
    const char *columns;
};
constexpr ShippedTable shippedTables[] = {
    {"city_timezone", "locID, country, region, city, iata, timezone, latitude, longitude, population, capital"},
    {"Country", "id, country, countryName"},
};

constexpr const char *seedSchema = "shipped";

bool exec(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql);
}

// Each type's factory themes of the seed that db has no record of.
std::vector<ThemeRecord> missingFactoryThemes(QSqlDatabase &db, QSqlDatabase &seed)
{
    std::vector<ThemeRecord> missing;
    for (const ClockTypeRow &row : clockTypeTable()) {
        const ClockTypeDescriptor &d = ClockTypeSettings::live(row.type).descriptor();
        // Built anew for each type, so a uuid is looked for only among the records of its own
        // type.
        QSet<QString> held;
        for (const ThemeRecord::Head &head : ThemeRecord::fetchHeads(d, db))
            held.insert(head.uuid);
        // The heads are enough to know what db holds; full records with their colours are read
        // from the seed alone.
        for (ThemeRecord &record : ThemeRecord::fetch(d, seed))
            if (record.isDefault() && !held.contains(record.uuid()))
                missing.push_back(std::move(record));
    }
    return missing;
}

} // namespace

int ShippedData::installedVersion(QSqlDatabase &db)
{
    QSqlQuery q(db);
    // MAX over an empty table still gives one row, holding NULL, which toInt turns into 0; a
    // missing table fails the exec and gives 0 too.
    if (!q.exec(QStringLiteral("SELECT MAX(version) FROM ShippedData")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

bool ShippedData::fillIn(QSqlDatabase &db, const QString &seedPath)
{
    ScratchConnection seed(QStringLiteral("shipped-data"), seedPath, QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!QFileInfo(seedPath).isFile() || !seed.db().open())
        return false;
    const int shipped = installedVersion(seed.db());
    // A seed without a version must stop here: its 0 would otherwise pass the next test against a
    // database at 0 and be reported as success.
    if (shipped <= 0)
        return false;
    if (installedVersion(db) >= shipped)
        return true;
    const std::vector<ThemeRecord> themes = missingFactoryThemes(db, seed.db());

    // The city tables are copied inside the database engine: they are large.
    // Attaching cannot happen inside the transaction.
    QSqlQuery attach(db);
    // The path is bound as a value, so quotes in it need no escaping; the schema name comes from
    // the constant that the copy and the detach also use.
    attach.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(QLatin1String(seedSchema)));
    attach.addBindValue(QFileInfo(seedPath).absoluteFilePath());
    if (!attach.exec())
        return false;
    const bool filled = ObjectDatabase::write(db, [&](QSqlDatabase &d) {
        for (const ThemeRecord &record : themes)
            if (!record.add(d))
                return false;
        // Nobody edits these tables: the seed's rows replace whatever an
        // older seed left.
        for (const ShippedTable &table : shippedTables) {
            const QString name = QLatin1String(table.name);
            const QString columns = QLatin1String(table.columns);
            // For Country the second statement reads INSERT INTO Country (id, country,
            // countryName) SELECT id, country, countryName FROM shipped.Country. The bare name
            // means db's own table, as SQLite looks in the main database before an attached one.
            if (!exec(d, QStringLiteral("DELETE FROM %1").arg(name))
                || !exec(d, QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3.%1")
                                .arg(name, columns, QLatin1String(seedSchema))))
                return false;
        }
        // The old rows go first so that the MAX in installedVersion sees this version alone.
        return exec(d, QStringLiteral("DELETE FROM ShippedData"))
               && exec(d, QStringLiteral("INSERT INTO ShippedData (version) VALUES (%1)").arg(shipped));
    });
    // Runs after a failed write as well, since a schema name left attached would make the next
    // ATTACH under it fail. SQLite refuses a detach inside a transaction, so it stands outside the
    // write.
    exec(db, QStringLiteral("DETACH DATABASE %1").arg(QLatin1String(seedSchema)));
    return filled;
}

bool ShippedData::fillIn()
{
    QSqlDatabase db = ObjectDatabase::shared();
    return fillIn(db, ObjectDatabase::seedPath());
}
