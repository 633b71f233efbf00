/*
 * Pins the four clock font lists to their exact contents. The data function gives one row per
 * list, and the test runs once per row, comparing the '|'-joined titles and the number of separate
 * names. A last test ties the global clockFontNames to the clock texts list. Adding, removing or
 * reordering a font therefore means changing the matching rows here too.
 */
#include "TestMain.h"

#include "core/ClockFontLists.h"
#include "core/Globals.h"

namespace tst_ClockFontLists {

using L = ClockFontLists::List;

class TestClockFontLists : public QObject
{
    Q_OBJECT
private slots:
    // Each list as the pages offered it when each carried its own string.
    void listsKeepTheirNamesAndOrder_data()
    {
        // The list travels as a plain int and is cast back to the enumeration in the test.
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("titles");
        QTest::addColumn<int>("count");
        QTest::newRow("clock texts")
            << int(L::ClockTexts)
            << "AvenirNext-UltraLight|AvenirNext-Regular|BurnstownDam-Regular|Copperplate|Dotness|DS-Digital|"
               "HelveticaNeue|HelveticaNeue-Thin|HemiHeadRg-BoldItalic|Herculanum|Impact|MisterVampire|"
               "PrinceValiant|Raanana|RaananaBold|Starlight|Wallpoet|Webdings|Wedgie-Regular|Wednesday|"
               "WorldofWater-Regular|Xirod-Regular|ZeroHour-Regular"
            << 23;
        // The clock texts list without Wedgie-Regular and WorldofWater-Regular, hence 23 - 2 = 21.
        QTest::newRow("date")
            << int(L::Date)
            << "AvenirNext-UltraLight|AvenirNext-Regular|BurnstownDam-Regular|Copperplate|Dotness|DS-Digital|"
               "HelveticaNeue|HelveticaNeue-Thin|HemiHeadRg-BoldItalic|Herculanum|Impact|MisterVampire|"
               "PrinceValiant|Raanana|RaananaBold|Starlight|Wallpoet|Webdings|Wednesday|Xirod-Regular|"
               "ZeroHour-Regular"
            << 21;
        // The clock texts list plus Godfather and Johanna, hence 23 + 2 = 25.
        QTest::newRow("analog numerals")
            << int(L::AnalogNumerals)
            << "AvenirNext-UltraLight|AvenirNext-Regular|BurnstownDam-Regular|Copperplate|Dotness|DS-Digital|"
               "Godfather|HelveticaNeue|HelveticaNeue-Thin|HemiHeadRg-BoldItalic|Herculanum|Impact|Johanna|"
               "MisterVampire|PrinceValiant|Raanana|RaananaBold|Starlight|Wallpoet|Webdings|Wedgie-Regular|"
               "Wednesday|WorldofWater-Regular|Xirod-Regular|ZeroHour-Regular"
            << 25;
        // The analog numerals without Wedgie-Regular, hence 25 - 1 = 24; WorldofWater-Regular
        // stays, unlike in the date list.
        QTest::newRow("analog date")
            << int(L::AnalogDate)
            << "AvenirNext-UltraLight|AvenirNext-Regular|BurnstownDam-Regular|Copperplate|Dotness|DS-Digital|"
               "Godfather|HelveticaNeue|HelveticaNeue-Thin|HemiHeadRg-BoldItalic|Herculanum|Impact|Johanna|"
               "MisterVampire|PrinceValiant|Raanana|RaananaBold|Starlight|Wallpoet|Webdings|Wednesday|"
               "WorldofWater-Regular|Xirod-Regular|ZeroHour-Regular"
            << 24;
    }
    void listsKeepTheirNamesAndOrder()
    {
        QFETCH(int, list);
        QFETCH(QString, titles);
        QFETCH(int, count);
        QCOMPARE(ClockFontLists::titles(L(list)), titles);
        // Checked apart from the joined text so that a fault in splitting shows, for instance an
        // empty extra name that would give 24 instead of 23.
        QCOMPARE(ClockFontLists::names(L(list)).size(), count);
    }

    // The program-wide list is the table's, not a copy of it.
    void clockFontNamesIsTheClockTextsList()
    {
        QCOMPARE(clockFontNames, ClockFontLists::titles(L::ClockTexts));
    }

};

TEMPELO_TEST_MAIN(TestClockFontLists)

} // namespace tst_ClockFontLists

#include "tst_ClockFontLists.moc"
