#include "breaktime/BreakTimeJokes.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

// Category matched exactly, as stored: other spellings are shown.
bool isShowable(const QJsonObject &joke)
{
    const QJsonValue body = joke.value(QLatin1String("body"));
    if (!body.isString() || BreakTimeJokes::perceivedLength(body.toString()) > BreakTimeJokes::longestJoke)
        return false;
    const QJsonValue category = joke.value(QLatin1String("category"));
    if (!category.isString())
        return true;
    const QString name = category.toString();
    return name != QLatin1String("Sex") && name != QLatin1String("sex");
}

} // namespace

int BreakTimeJokes::perceivedLength(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString BreakTimeJokes::randomJoke()
{
    return randomJoke(QStringLiteral(":/jokes/jokes.json"));
}

QString BreakTimeJokes::randomJoke(const QString &path)
{
    // A broken jokes file is a packaging fault: said once per pick, for
    // whoever installed the program.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Jokes file" << path << "cannot be read:" << file.errorString();
        return noJokesText();
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        qWarning().noquote() << "Jokes file" << path << "is not a JSON array of jokes:"
                             << (document.isNull() ? error.errorString() : QStringLiteral("top level is no array"));
        return noJokesText();
    }
    // Sorting out first, then one draw: a file with nothing showable ends at
    // once instead of drawing for ever.
    QStringList showable;
    for (const QJsonValue &element : document.array()) {
        if (element.isObject() && isShowable(element.toObject()))
            showable.append(element.toObject().value(QLatin1String("body")).toString());
    }
    if (showable.isEmpty())
        return noJokesText();
    return showable.at(QRandomGenerator::global()->bounded(int(showable.size())));
}
