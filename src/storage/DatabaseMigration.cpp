/*
 * Upgrades the contents of an older database in steps, each run when the old version is below its
 * number, so a database passes through all the steps it still lacks, in order. The steps only
 * insert colours and update rows: the columns they fill must exist before the call. A step's event
 * is sent after its writes have succeeded, and the first failure ends the run with false. The
 * function neither opens a transaction nor stores a new version, so undoing a half-done upgrade is
 * up to the caller.
 */
#include "storage/DatabaseMigration.h"

#include "storage/ColorComponentsStore.h"

#include <QSqlError>
#include <QSqlQuery>

const QString DatabaseMigration::eventName = QStringLiteral("SQLiteMigration");
const QString DatabaseMigration::oldVersionKey = QStringLiteral("SQLiteOldVersion");
const QString DatabaseMigration::targetVersionKey = QStringLiteral("SQLiteTargetVersion");

namespace {
// Returns false in every case, so a caller can report and leave in one statement; error may be
// null.
bool fail(QString *error, const QSqlQuery &q, const QString &what)
{
    if (error)
        *error = what + QStringLiteral(": ") + q.lastError().text();
    return false;
}

void report(const DatabaseMigration::EventSink &events, int oldVersion)
{
    if (!events)
        return;
    // The target stays "4" as in every earlier release's reports.
    events(DatabaseMigration::eventName, {{DatabaseMigration::oldVersionKey, QString::number(oldVersion)},
                                          {DatabaseMigration::targetVersionKey, QStringLiteral("4")}});
}

// Gives every row of table a colour record of its own, linked from column,
// plus the fixed values of extra (column -> value).
bool linkNewColour(QSqlDatabase &db, const QString &table, const QString &column, const ColorComponentsStore::Row &colour,
                   const QVariantMap &extra, QString *error)
{
    // The ids are gathered first and the select is closed with its block, so the updates do not
    // change the table while it is being read.
    QList<qint64> ids;
    {
        QSqlQuery select(db);
        if (!select.exec(QStringLiteral("SELECT id FROM %1 ORDER BY id").arg(table)))
            return fail(error, select, table);
        while (select.next())
            ids << select.value(0).toLongLong();
    }
    // With the Analog extras this gives "alarmsColor = :colour, alarmsShow = :alarmsShow, dateSize
    // = :dateSize". A key of extra serves as both column and placeholder, so it must be a plain
    // column name other than colour or id.
    QString sets = column + QStringLiteral(" = :colour");
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        sets += QStringLiteral(", %1 = :%1").arg(it.key());
    QSqlQuery update(db);
    if (!update.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE id = :id").arg(table, sets)))
        return fail(error, update, table);
    for (qint64 id : ids) {
        // Inserted inside the loop so that each row owns its colour: three rows gain three colour
        // rows, and an empty table gains none and still succeeds.
        const std::optional<qint64> colourId = ColorComponentsStore::insert(db, colour);
        if (!colourId) {
            if (error)
                *error = QStringLiteral("cannot add a colour for ") + table;
            return false;
        }
        // The statement is prepared once and bound afresh for each row.
        update.bindValue(QStringLiteral(":colour"), *colourId);
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            update.bindValue(u':' + it.key(), it.value());
        update.bindValue(QStringLiteral(":id"), id);
        if (!update.exec())
            return fail(error, update, table);
    }
    return true;
}
} // namespace

bool DatabaseMigration::migrateDatabase(QSqlDatabase &db, int oldSchemaVersion, const EventSink &events, QString *error)
{
    const ColorComponentsStore::Row opaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
    // Alpha comes first in Row, so this is white at a tenth of full opacity.
    const ColorComponentsStore::Row faintWhite{0.1f, 1.0f, 1.0f, 1.0f};

    // This step changes no data and only sends its event. A database at 0 sends 0, 1, 2 and 3; one
    // at 2 skips to the last two steps and sends 2 and 3; one at 4 or above sends nothing and
    // returns true.
    if (oldSchemaVersion < 1)
        report(events, 0);

    if (oldSchemaVersion < 2) {
        const QVariantMap alarms{{QStringLiteral("alarmsShow"), true}};
        QVariantMap alarmsAndDate = alarms;
        // Only the Analog and Bend tables get a date size; the other three are given the alarm
        // values alone.
        alarmsAndDate.insert(QStringLiteral("dateSize"), 20.0);
        const struct {
            const char *table;
            const QVariantMap *extra;
        } steps[] = {
            {"AnalogPreferencesModel", &alarmsAndDate}, {"DigitalPreferencesModel", &alarms},
            {"FantasySPreferencesModel", &alarms},      {"FantasyMPreferencesModel", &alarms},
            {"BendPreferencesModel", &alarmsAndDate},
        };
        for (const auto &step : steps) {
            if (!linkNewColour(db, QString::fromLatin1(step.table), QStringLiteral("alarmsColor"), opaqueWhite,
                               *step.extra, error))
                return false;
        }
        // Sent once, after all five tables are done.
        report(events, 1);
    }

    if (oldSchemaVersion < 3) {
        QSqlQuery q(db);
        // There is no WHERE, so a value already set in any row is overwritten.
        if (!q.exec(QStringLiteral("UPDATE DigitalPreferencesModel SET amPmTime = 0")))
            return fail(error, q, QStringLiteral("DigitalPreferencesModel"));
        report(events, 2);
    }

    if (oldSchemaVersion < 4) {
        // No extra values here: each row gets just the link to its new colour.
        if (!linkNewColour(db, QStringLiteral("DigitalPreferencesModel"), QStringLiteral("dateBackgroundColor"),
                           faintWhite, {}, error))
            return false;
        report(events, 3);
    }
    return true;
}
