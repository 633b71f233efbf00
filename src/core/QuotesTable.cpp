#include "core/QuotesTable.h"

#include <QRandomGenerator>

const QStringList &quotesTable()
{
    // Sayings old enough to belong to everyone; the break-time reminder ships
    // the full collection.
    static const QStringList table{
        QStringLiteral("Well begun is half done.|Aristotle"),
        QStringLiteral("The journey of a thousand miles begins with one step.|Lao Tzu"),
        QStringLiteral("Time is the wisest counsellor of all.|Pericles"),
        QStringLiteral("Lost time is never found again.|Benjamin Franklin"),
        QStringLiteral("Nothing is so difficult but that it may be found out by seeking.|Terence"),
        QStringLiteral("We suffer more often in imagination than in reality.|Seneca"),
        QStringLiteral("It is not that we have a short time to live, but that we waste a lot of it.|Seneca"),
        QStringLiteral("Knowing yourself is the beginning of all wisdom.|Aristotle"),
        QStringLiteral("The secret of getting ahead is getting started.|Mark Twain"),
        QStringLiteral("Do not put off till tomorrow what can be done today.|Benjamin Franklin"),
        QStringLiteral("Patience is bitter, but its fruit is sweet.|Jean-Jacques Rousseau"),
        QStringLiteral("The best way out is always through.|Robert Frost"),
        QStringLiteral("He who has a why to live can bear almost any how.|Friedrich Nietzsche"),
        QStringLiteral("Life is really simple, but we insist on making it complicated.|Confucius"),
        QStringLiteral("It does not matter how slowly you go as long as you do not stop.|Confucius"),
        QStringLiteral("Simplicity is the ultimate sophistication.|Leonardo da Vinci"),
        QStringLiteral("Energy and persistence conquer all things.|Benjamin Franklin"),
        QStringLiteral("Rest is not idleness.|John Lubbock"),
        QStringLiteral("What we think, we become.|Buddha"),
        QStringLiteral("The mind is everything.|Buddha"),
    };
    return table;
}

QPair<QString, QString> randomQuote()
{
    const QStringList &table = quotesTable();
    const QStringList parts = table.at(QRandomGenerator::global()->bounded(int(table.size()))).split(QLatin1Char('|'));
    return {parts.value(0), parts.value(1)};
}
