/*
 * Adds, reads and deletes single colour rows, each call with a prepared statement of its own on
 * the caller's connection, and inside the caller's transaction if one is open.
 */
#include "storage/ColorComponentsStore.h"

#include <QSqlQuery>

std::optional<qint64> ColorComponentsStore::insert(QSqlDatabase &db, const Row &row)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral(
            "INSERT INTO ColorComponents (alpha, red, green, blue) VALUES (:alpha, :red, :green, :blue)")))
        return std::nullopt;
    // Widening a float to double is exact, so a read narrows back to the same float.
    q.bindValue(QStringLiteral(":alpha"), double(row.alpha));
    // Values are bound by name, so the order of these calls does not matter.
    q.bindValue(QStringLiteral(":red"), double(row.red));
    q.bindValue(QStringLiteral(":green"), double(row.green));
    q.bindValue(QStringLiteral(":blue"), double(row.blue));
    if (!q.exec())
        return std::nullopt;
    bool ok = false;
    // The id arrives as a variant; ok turns false when it is no number, and the caller then gets
    // none instead of a link to row 0.
    const qint64 id = q.lastInsertId().toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

std::optional<ColorComponentsStore::Row> ColorComponentsStore::read(QSqlDatabase &db, qint64 id)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("SELECT alpha, red, green, blue FROM ColorComponents WHERE id = :id")))
        return std::nullopt;
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec() || !q.next())
        return std::nullopt;
    // The positions follow the SELECT and the members of Row, alpha first. A 0.1f comes back from
    // the file as about 0.100000001490116 and narrows to the same 0.1f.
    return Row{float(q.value(0).toDouble()), float(q.value(1).toDouble()), float(q.value(2).toDouble()),
               float(q.value(3).toDouble())};
}

bool ColorComponentsStore::remove(QSqlDatabase &db, qint64 id)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("DELETE FROM ColorComponents WHERE id = :id")))
        return false;
    q.bindValue(QStringLiteral(":id"), id);
    return q.exec();
}
