#pragma once

#include <QString>

// Jokes for the break screen, from the jokes file that ships with the
// program: a JSON array of objects with a "body" text and an optional
// "category". The file is read afresh on every pick; nothing is cached.
class BreakTimeJokes
{
public:
    BreakTimeJokes() = delete;

    // Shown in place of a joke when the file has none to offer.
    static QString noJokesText() { return QStringLiteral("There are no available jokes."); }
    // The longest body shown, in user-perceived characters.
    static constexpr int longestJoke = 450;

    // The body of a joke picked uniformly among those that may be shown, or
    // noJokesText(). Problems with the file are written to the console.
    static QString randomJoke();
    static QString randomJoke(const QString &path);

    // Characters as the user sees them (grapheme clusters).
    static int perceivedLength(const QString &text);
};
