#include "storage/DatabaseSchema.h"

#include "storage/ScratchConnection.h"
#include "storage/SqlScript.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {
const QString kFolder = QStringLiteral(":/db/schema");

QString unquote(QString name)
{
    // The length check keeps a lone quote character from counting as both ends of a pair.
    if (name.size() >= 2) {
        const QChar a = name.front();
        const QChar b = name.back();
        if ((a == u'"' && b == u'"') || (a == u'`' && b == u'`') || (a == u'[' && b == u']'))
            name = name.mid(1, name.size() - 2);
    }
    return name;
}

QString quoteIdentifier(const QString &name)
{
    QString q = name;
    // A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier
    // early.
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QStringList columnNames(QSqlDatabase &db, const QString &table)
{
    QStringList names;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table)))) {
        while (q.next())
            names << q.value(1).toString();
    }
    return names;
}

} // namespace

QStringList DatabaseSchema::files()
{
    QStringList out;
    const QStringList names = QDir(kFolder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &n : names)
        out << kFolder + u'/' + n;
    return out;
}

bool DatabaseSchema::create(QSqlDatabase &db, QString *error)
{
    const QStringList list = files();
    if (list.isEmpty()) {
        if (error)
            *error = QStringLiteral("the program carries no database schema");
        return false;
    }
    for (const QString &f : list) {
        if (!SqlScript::runFile(db, f, error))
            return false;
    }
    return true;
}

QStringList DatabaseSchema::tables(QSqlDatabase &db)
{
    QStringList names;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid"))) {
        while (q.next())
            names << q.value(0).toString();
    }
    return names;
}

// Splits the text between the outer parentheses at top-level commas. For "CREATE TABLE t (a INT, b
// TEXT DEFAULT 'x,y', PRIMARY KEY (a, b))" the parts are "a INT", "b TEXT DEFAULT 'x,y'" and the
// key; the key is dropped and a and b are returned with their definitions.
QList<QPair<QString, QString>> DatabaseSchema::columnDefinitions(const QString &createTable)
{
    QList<QPair<QString, QString>> out;
    const qsizetype open = createTable.indexOf(u'(');
    if (open < 0)
        return out;
    QStringList parts;
    QString current;
    int depth = 0;
    QChar quote;
    for (qsizetype i = open + 1; i < createTable.size(); ++i) {
        const QChar c = createTable.at(i);
        if (!quote.isNull()) {
            current += c;
            // A doubled quote, as in 'it''s', closes here and reopens at the next character, so a
            // comma further on still counts as quoted.
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`') {
            quote = c;
        } else if (c == u'[') {
            quote = u']';
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            // This parenthesis closes the column list; the last column has no comma after it and
            // is stored here, and table options that follow are ignored.
            if (depth == 0) {
                parts << current;
                break;
            }
            --depth;
        } else if (c == u',' && depth == 0) {
            parts << current;
            current.clear();
            continue;
        }
        current += c;
    }
    static const QStringList constraintWords = {QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                                QStringLiteral("UNIQUE"), QStringLiteral("CHECK"),
                                                QStringLiteral("FOREIGN")};
    for (QString part : parts) {
        part = part.simplified();
        if (part.isEmpty())
            continue;
        const QString first = part.section(u' ', 0, 0);
        // Tested before unquoting, so a column named "check" in quotes is still taken as a column.
        if (constraintWords.contains(first.toUpper()))
            continue;
        out.append({unquote(first), part});
    }
    return out;
}

bool DatabaseSchema::upgrade(QSqlDatabase &db, QString *error)
{
    // A scratch database holding the current schema, to compare db with.
    ScratchConnection reference(QStringLiteral("schema-reference"), QStringLiteral(":memory:"));
    if (!reference.db().open()) {
        if (error)
            *error = reference.db().lastError().text();
        return false;
    }
    // A schema that cannot be run fails here, before db has been changed.
    if (!create(reference.db(), error))
        return false;

    const QStringList present = tables(db);
    QSqlQuery ref(reference.db());
    if (!ref.exec(QStringLiteral(
            "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid"))) {
        if (error)
            *error = ref.lastError().text();
        return false;
    }
    while (ref.next()) {
        const QString table = ref.value(0).toString();
        if (!present.contains(table))
            continue; // created whole below
        const QStringList existing = columnNames(db, table);
        for (const auto &[column, definition] : columnDefinitions(ref.value(1).toString())) {
            if (existing.contains(column, Qt::CaseInsensitive))
                continue;
            // SQLite restricts ADD COLUMN: a new schema column may not be PRIMARY KEY or UNIQUE,
            // and NOT NULL needs a non-null default.
            QSqlQuery alter(db);
            if (!alter.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteIdentifier(table), definition))) {
                if (error)
                    *error = alter.lastError().text() + QStringLiteral(" adding ") + table + u'.' + column;
                return false;
            }
        }
    }
    // Must follow the added columns, because an index on a new column cannot be created while an
    // older table lacks it.
    return create(db, error);
}

bool DatabaseSchema::isCurrent(QSqlDatabase &db)
{
    ScratchConnection reference(QStringLiteral("schema-reference"), QStringLiteral(":memory:"));
    if (!reference.db().open() || !create(reference.db()))
        return false;
    QStringList present;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'index')")))
            return false;
        while (q.next())
            present << q.value(0).toString();
    }
    QSqlQuery ref(reference.db());
    if (!ref.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master "
                                 "WHERE type IN ('table', 'index') AND name NOT LIKE 'sqlite_%'")))
        return false;
    while (ref.next()) {
        const QString name = ref.value(1).toString();
        if (!present.contains(name, Qt::CaseInsensitive))
            return false;
        if (ref.value(0).toString() != QStringLiteral("table"))
            continue;
        const QStringList existing = columnNames(db, name);
        // Only names are compared, so a changed type or default does not make the database
        // outdated.
        for (const auto &column : columnDefinitions(ref.value(2).toString())) {
            if (!existing.contains(column.first, Qt::CaseInsensitive))
                return false;
        }
    }
    return true;
}
