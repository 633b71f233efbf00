/*
 * Checks which jokes may be shown and that the health advice table is complete. The joke cases
 * build a JSON array, write it to a temporary file and ask randomJoke() for an answer many times
 * over, since a single random pick could hide a joke that should have been filtered out. Whatever
 * leaves no joke to show, be it filtering, a damaged file or an absent one, must end in the same
 * noJokesText(). The advice is tested by drawing too, against the fixed table.
 */
#include "TestMain.h"

#include "breaktime/BreakTimeJokes.h"
#include "breaktime/HealthAdvice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace tst_BreakTimeJokes {

namespace {

QString repeated(const QString &unit, int times)
{
    QString s;
    for (int i = 0; i < times; ++i)
        s += unit;
    return s;
}

// An Undefined category leaves the key out altogether, which is not the same as an empty one.
// Taking a QJsonValue also allows a category of the wrong type, such as the number 4.
QJsonObject joke(const QString &body, const QJsonValue &category = QJsonValue::Undefined)
{
    QJsonObject o{{QStringLiteral("body"), body}};
    if (!category.isUndefined())
        o.insert(QStringLiteral("category"), category);
    return o;
}

} // namespace

class TestBreakTimeJokes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QByteArray &bytes)
    {
        // The counter gives each call a new file name, so no case reads what an earlier one wrote.
        // A failed write returns an empty path.
        static int n = 0;
        const QString path = m_dir.filePath(QStringLiteral("jokes%1.json").arg(++n));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return {};
        return path;
    }

    // Every answer of enough picks from the file.
    QSet<QString> picks(const QByteArray &bytes)
    {
        const QString path = write(bytes);
        QSet<QString> seen;
        // The largest set expected here has four jokes. With even odds, the chance that 200 picks
        // miss one of them is about 4 × 0.75^200, which is negligible.
        for (int i = 0; i < 200; ++i)
            seen.insert(BreakTimeJokes::randomJoke(path));
        return seen;
    }

private slots:
    void filtering_data()
    {
        QTest::addColumn<QJsonArray>("jokes");
        QTest::addColumn<QStringList>("shown");
        const QString ok = QStringLiteral("A short one.");
        // 450 and 451 characters as the user sees them, each two code points.
        const QString accented450 = repeated(QStringLiteral("e\u0301"), 450);
        // This is 902 UTF-16 units. The limit counts visible characters, so the string of 450
        // passes with 900 units, while 451 plain letters do not.
        const QString accented451 = repeated(QStringLiteral("e\u0301"), 451);
        const QString plain451 = repeated(QStringLiteral("a"), 451);
        // Three emoji of two UTF-16 units each and two joiners make 8 units for one visible
        // character; 450 families are 3600 units and still fit.
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        QTest::newRow("only joke") << QJsonArray{joke(ok)} << QStringList{ok};
        QTest::newRow("450 combined characters shown")
            << QJsonArray{joke(accented450)} << QStringList{accented450};
        QTest::newRow("451 combined characters not")
            << QJsonArray{joke(accented451), joke(ok)} << QStringList{ok};
        QTest::newRow("451 plain characters not") << QJsonArray{joke(plain451), joke(ok)} << QStringList{ok};
        QTest::newRow("one emoji family counts once")
            << QJsonArray{joke(repeated(family, 450))} << QStringList{repeated(family, 450)};
        // The spellings "sex" and "Sex" are filtered by exact match: capitals throughout, a
        // trailing blank, a number or no category at all keep the joke.
        QTest::newRow("categories")
            << QJsonArray{joke(QStringLiteral("s1"), QStringLiteral("sex")), joke(QStringLiteral("s2"), QStringLiteral("Sex")),
                          joke(QStringLiteral("caps"), QStringLiteral("SEX")),
                          joke(QStringLiteral("blank"), QStringLiteral("sex ")), joke(QStringLiteral("number"), 4),
                          joke(QStringLiteral("none"))}
            << QStringList{QStringLiteral("caps"), QStringLiteral("blank"), QStringLiteral("number"), QStringLiteral("none")};
        QTest::newRow("broken elements skipped")
            << QJsonArray{QStringLiteral("text"), QJsonObject{{QStringLiteral("title"), QStringLiteral("x")}},
                          QJsonObject{{QStringLiteral("body"), 5}}, joke(ok)}
            << QStringList{ok};
        QTest::newRow("nothing showable") << QJsonArray{joke(plain451), joke(QStringLiteral("s"), QStringLiteral("sex"))}
                                          << QStringList{BreakTimeJokes::noJokesText()};
        QTest::newRow("empty array") << QJsonArray{} << QStringList{BreakTimeJokes::noJokesText()};
    }
    void filtering()
    {
        QFETCH(QJsonArray, jokes);
        QFETCH(QStringList, shown);
        const QSet<QString> seen = picks(QJsonDocument(jokes).toJson());
        // Comparing whole sets catches both a joke that should be hidden and one that never turns
        // up.
        QCOMPARE(seen, QSet<QString>(shown.begin(), shown.end()));
    }

    void unusableFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("top-level object") << QByteArray(R"({"body": "x"})");
        QTest::newRow("not JSON") << QByteArray("jokes, but not JSON");
        QTest::newRow("empty file") << QByteArray();
    }
    void unusableFiles()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(BreakTimeJokes::randomJoke(write(bytes)), BreakTimeJokes::noJokesText());
    }

    void missingFile()
    {
        QCOMPARE(BreakTimeJokes::randomJoke(m_dir.filePath(QStringLiteral("absent.json"))), BreakTimeJokes::noJokesText());
    }

    // The shipped file has jokes to show.
    void shippedFile()
    {
        QVERIFY(BreakTimeJokes::randomJoke() != BreakTimeJokes::noJokesText());
    }

    void healthAdvice()
    {
        const QList<HealthAdvice> &table = healthAdviceTable();
        QCOMPARE(table.size(), 15);
        for (const HealthAdvice &advice : table) {
            QVERIFY(!advice.title.isEmpty() && !advice.adviceText.isEmpty());
            QVERIFY(!advice.image.has_value());
        }
        QCOMPARE(table.first().title, QStringLiteral("Deep Breathing"));
        QCOMPARE(table.last().title, QStringLiteral("The 20-20-20 Rule"));
        // The trailing space belongs to the stored text and must not be trimmed.
        QVERIFY(table.at(9).adviceText.endsWith(QLatin1Char(' ')));
        QSet<QString> titles;
        // With even odds, 300 draws miss one of the 15 entries about once in 65 million runs.
        // Reaching 15 also proves that no two entries share a title.
        for (int i = 0; i < 300; ++i)
            titles.insert(randomHealthAdvice().title);
        QCOMPARE(titles.size(), 15);
    }
};

TEMPELO_TEST_MAIN(TestBreakTimeJokes)

} // namespace tst_BreakTimeJokes

#include "tst_BreakTimeJokes.moc"
