#pragma once

#include <QPair>
#include <QString>
#include <QStringList>

// The quotes the hourly voice and the settings page's preview draw from: each
// entry is a text and its author separated by "|".
const QStringList &quotesTable();

// An entry chosen uniformly at random, as (text, author).
QPair<QString, QString> randomQuote();
