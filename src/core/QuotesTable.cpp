/*
 * Loads the quotes once from the program's resources, picks entries at random and hands them out
 * as text and author. The line filter in readQuotesFile is what lets randomQuote split at the
 * first bar without checking. The fallback entry keeps the table from being empty, so a pick has a
 * range to draw from.
 */
#include "core/QuotesTable.h"

#include "platform/UserNotifications.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>

QStringList readQuotesFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    QStringList entries;
    QSet<QString> seen;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return of a CRLF line, which would otherwise pass for
        // an author.
        const QString line = raw.trimmed();
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        // Exactly one separator with text on both sides: a pick always splits
        // into a quote and an author.
        if (bar <= 0 || bar == line.size() - 1 || line.indexOf(QLatin1Char('|'), bar + 1) >= 0)
            continue;
        if (!seen.contains(line)) {
            seen.insert(line);
            entries.append(line);
        }
    }
    return entries;
}

const QStringList &quotesTable()
{
    static const QStringList table = [] {
        QStringList entries = readQuotesFile(QStringLiteral(":/quotes/quotes.txt"));
        // A program built without its resources still has something to say.
        if (entries.isEmpty())
            entries.append(QStringLiteral("Well begun is half done.|Aristotle"));
        return entries;
    }();
    return table;
}

QPair<QString, QString> randomQuote()
{
    const QStringList &table = quotesTable();
    // The upper bound is excluded, so the index runs from 0 to size - 1.
    const QString &entry = table.at(QRandomGenerator::global()->bounded(int(table.size())));
    const qsizetype bar = entry.indexOf(QLatin1Char('|'));
    // For "Well begun is half done.|Aristotle" the bar is at 24: left(24) is the text, mid(25) the
    // author.
    return {entry.left(bar), entry.mid(bar + 1)};
}

void deliverQuoteNotification(const QString &author, const QString &quote)
{
    UserNotifications::deliver(QStringLiteral("Author: ") + author, quote);
}
