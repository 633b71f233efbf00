#pragma once

#include <QPair>
#include <QString>
#include <QStringList>

// The quotes the hourly voice, the break screen and the settings page's
// preview draw from: each entry is a text and its author separated by "|".
// The table ships with the program (quotes/quotes.txt among its resources);
// picks use the table's own count.
const QStringList &quotesTable();

// An entry chosen uniformly at random, as (text, author).
QPair<QString, QString> randomQuote();

// Shows the quote as a desktop notification titled "Author: " + author.
void deliverQuoteNotification(const QString &author, const QString &quote);

// The entries of a quotes file: well-formed lines only ("text|author", both
// parts non-empty), duplicates dropped; a missing file gives none.
QStringList readQuotesFile(const QString &path);
