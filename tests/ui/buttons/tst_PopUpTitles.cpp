/*
 * Checks the free functions that turn a joined title string into pop-up choices, look up the
 * chosen one, shorten titles for display and place the list. Each slot ending in _data fills a
 * table, and Qt Test runs the slot of the same name once per row, where QFETCH reads the columns
 * by name and type. The rows share no state, so one can be run alone. The index check takes its
 * list from the splitter, so a change in splitting can show up in both.
 */
#include "TestMain.h"

#include "ui/buttons/PopUpTitles.h"

namespace tst_PopUpTitles {

using namespace PopUpTitles;

class TestPopUpTitles : public QObject
{
    Q_OBJECT

private slots:
    void splitAndReverse_data()
    {
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("three") << "Red|Green|Blue" << QStringList{"Blue", "Green", "Red"};
        // Text without a separator is one part, even when it has no characters, so the list has
        // one item rather than none.
        QTest::newRow("empty gives one empty choice") << "" << QStringList{""};
        QTest::newRow("double separator keeps empty title") << "A||B" << QStringList{"B", "", "A"};
        QTest::newRow("trailing separator") << "A|" << QStringList{"", "A"};
    }
    void splitAndReverse()
    {
        QFETCH(QString, joined);
        QFETCH(QStringList, items);
        QCOMPARE(itemsFromButtonTitles(joined), items);
    }

    void indexLookup_data()
    {
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("index");
        QTest::newRow("middle") << "Red|Green|Blue" << "Green" << 1;
        // The index counts in the order of the joined string, although the list searched is
        // reversed: "Red" stands at 2 in Blue, Green, Red and is reported as 0.
        QTest::newRow("first") << "Red|Green|Blue" << "Red" << 0;
        QTest::newRow("missing") << "Red|Green|Blue" << "Black" << -1;
        // Position 0 of the reversed list is index 2 of the string, so the first match there is
        // the last one in the string.
        QTest::newRow("duplicate reports last") << "A|B|A" << "A" << 2;
        QTest::newRow("case matters") << "Red|Green" << "red" << -1;
        QTest::newRow("empty title in empty list") << "" << "" << 0;
    }
    void indexLookup()
    {
        QFETCH(QString, joined);
        QFETCH(QString, title);
        QFETCH(int, index);
        QCOMPARE(indexOfSelectedItem(itemsFromButtonTitles(joined), title), index);
    }

    void shortening_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("shown");
        const QString s22(22, 'a'), s23(23, 'b'), s26(26, 'c'), s27(27, 'd'), s30 = QString(23, 'e') + "fghijkl";
        QTest::newRow("face 26 whole") << "face" << s26 << 26 << s26;
        // A cut title keeps limit - 3 characters and the dots fill the rest: 27 is over 26, so 23
        // stay and 23 + 3 = 26.
        QTest::newRow("face 27 cut") << "face" << s27 << 26 << QString(23, 'd') + "...";
        QTest::newRow("face 30 cut") << "face" << s30 << 26 << QString(23, 'e') + "...";
        // Here limit - 3 is -1, but one character is kept at the least, so the result of four
        // characters is longer than the limit.
        QTest::newRow("face limit below 3 clamped") << "face" << "abc" << 2 << "a...";
        QTest::newRow("face limit 0 keeps short") << "face" << "a" << 0 << "a";
        QTest::newRow("row 22 whole") << "row" << s22 << 26 << s22;
        // A row also keeps limit - 3 characters, here 26 - 3 = 23, and gets its dots only when
        // something was dropped.
        QTest::newRow("row 23 whole, nothing cut") << "row" << s23 << 26 << s23;
        QTest::newRow("row 30 cut") << "row" << s30 << 26 << QString(23, 'e') + "...";
        QTest::newRow("row limit 3") << "row" << "xy" << 3 << "x...";
        QTest::newRow("row limit 3 single char") << "row" << "x" << 3 << "x";
        QTest::newRow("row limit -5") << "row" << "xyz" << -5 << "x...";
        // A family emoji and a decomposed accent are single characters: the
        // cut never splits them.
        const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
        const QString eAcute = QString::fromUtf8("e\xCC\x81");
        QTest::newRow("face keeps grapheme whole") << "face" << family + family + family + family + family << 4
                                                   << family + "...";
        // Three characters in six UTF-16 units: 6 - 3 = 3 keeps them all, while a count of units
        // would stop inside the second one.
        QTest::newRow("row counts graphemes") << "row" << eAcute + eAcute + eAcute << 6 << eAcute + eAcute + eAcute;
        QTest::newRow("row cuts after accent") << "row" << eAcute + eAcute + "x" << 5 << eAcute + eAcute + "...";
    }
    void shortening()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(int, limit);
        QFETCH(QString, shown);
        QCOMPARE(kind == "face" ? faceText(title, limit) : rowText(title, limit), shown);
    }

    void listGeometry_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("visible");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fromBottom");
        QTest::addColumn<int>("fromTop");
        QTest::newRow("3 of 11, no scrolling") << 3 << 11 << 1 << 75 << 0 << 0;
        // A row is 25 pixels high, so 20 rows take 500, of which 11 show in 275. The two scroll
        // values are the same position seen from either end and add up to the hidden 500 - 275 =
        // 225.
        QTest::newRow("20 of 11, first selected on top") << 20 << 11 << 0 << 275 << 225 << 0;
        QTest::newRow("20 of 11, fifth selected on top") << 20 << 11 << 4 << 275 << 125 << 100;
        // Row 12 on top would need an offset of 12 * 25 = 300, past the largest one, so it is held
        // at 225.
        QTest::newRow("20 of 11, 12 shows the end") << 20 << 11 << 12 << 275 << 0 << 225;
        QTest::newRow("20 of 11, none shows the end") << 20 << 11 << -1 << 275 << 0 << 225;
        QTest::newRow("no items") << 0 << 11 << -1 << 0 << 0 << 0;
    }
    void listGeometry()
    {
        QFETCH(int, count);
        QFETCH(int, visible);
        QFETCH(int, selected);
        QFETCH(int, height);
        QFETCH(int, fromBottom);
        QFETCH(int, fromTop);
        QCOMPARE(listHeight(count, visible), height);
        QCOMPARE(scrollOriginFromBottom(count, visible, selected), fromBottom);
        QCOMPARE(scrollOffsetFromTop(count, visible, selected), fromTop);
    }
};

TEMPELO_TEST_MAIN(TestPopUpTitles)

} // namespace tst_PopUpTitles

#include "tst_PopUpTitles.moc"
