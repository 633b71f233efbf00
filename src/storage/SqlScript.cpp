/*
 * Cuts an SQL script into single statements and runs them in order on a given connection. A file
 * is read whole as UTF-8, passed to the splitter, and each resulting statement gets its own query,
 * since Qt's SQLite driver takes one statement per call. The first failure stops the run.
 */
#include "storage/SqlScript.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {
bool startsTrigger(const QString &statement)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*CREATE\\s+(TEMP\\s+|TEMPORARY\\s+)?TRIGGER\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(statement).hasMatch();
}

bool endsWithEnd(const QString &statement)
{
    static const QRegularExpression re(QStringLiteral("\\bEND\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(statement).hasMatch();
}
} // namespace

QStringList SqlScript::split(const QString &script)
{
    QStringList out;
    QString current;
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < n ? script.at(i + 1) : QChar();
        if (c == u'-' && next == u'-') {
            while (i < n && script.at(i) != u'\n')
                ++i;
            // The newline stays, so the words on either side of the comment do not join.
            current += u'\n';
            continue;
        }
        if (c == u'/' && next == u'*') {
            i += 2;
            while (i + 1 < n && !(script.at(i) == u'*' && script.at(i + 1) == u'/'))
                ++i;
            ++i;
            current += u' ';
            continue;
        }
        // Quoted text is copied whole, so a semicolon or comment mark inside it has no effect:
        // 'a;b''c' stays in one statement.
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            current += c;
            ++i;
            while (i < n) {
                current += script.at(i);
                if (script.at(i) == close) {
                    // A doubled quote is an escaped quote, not the end.
                    if (close != u']' && i + 1 < n && script.at(i + 1) == close) {
                        current += script.at(++i);
                    } else {
                        break;
                    }
                }
                ++i;
            }
            continue;
        }
        if (c == u';') {
            const QString trimmed = current.trimmed();
            // Semicolons inside a trigger body do not split it: in "CREATE TRIGGER ... BEGIN
            // DELETE FROM a; END;" the first is kept, and the second, after END, closes the
            // statement.
            if (startsTrigger(trimmed) && !endsWithEnd(trimmed)) {
                current += c;
                continue;
            }
            if (!trimmed.isEmpty())
                out << trimmed;
            current.clear();
            continue;
        }
        current += c;
    }
    // The last statement needs no closing semicolon.
    const QString rest = current.trimmed();
    if (!rest.isEmpty())
        out << rest;
    return out;
}

// No transaction is opened here: statements that ran before a failure stay in effect unless the
// caller rolls them back. An empty script succeeds.
bool SqlScript::run(QSqlDatabase &db, const QString &script, QString *error)
{
    for (const QString &statement : split(script)) {
        QSqlQuery q(db);
        if (!q.exec(statement)) {
            if (error)
                *error = q.lastError().text() + QStringLiteral(" in: ") + statement.left(200);
            return false;
        }
    }
    return true;
}

bool SqlScript::runFile(QSqlDatabase &db, const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    return run(db, QString::fromUtf8(f.readAll()), error);
}
