/*
 * Checks that loading the break options turns what the store holds into usable static values and
 * writes the same values back. All tests share the one standard store: it is set up once with its
 * own file and the registered defaults, and its persistent part is emptied before each test
 * function and data row. A test may then write raw values, calls loadBreakTimeOptions and compares
 * the static members of BreakTimeOptions, the store, or both.
 */
#include "TestMain.h"

#include "breaktime/BreakTimeOptions.h"
#include "core/LaunchDefaults.h"
#include "platform/UserDefaults.h"

namespace tst_BreakTimeOptions {

class TestBreakTimeOptions : public QObject
{
    Q_OBJECT

    UserDefaults &store() { return UserDefaults::standard(); }

private slots:
    void initTestCase()
    {
        // The store is replaced before the defaults are registered, so that they reach the store
        // the tests go on to use.
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/options.json"));
        registerDefaultSettings();
    }
    // Only the persistent domain is cleared. Nothing registers the defaults again after
    // initTestCase, so the tests rely on them outliving this call.
    void init() { store().removePersistentDomain(); }

    // The first launch turns every default into a stored value.
    void firstLoadStoresTheDefaults()
    {
        BreakTimeOptions::loadBreakTimeOptions();
        // init has emptied this domain, so whatever it holds now was written by the load above.
        const QVariantMap stored = store().persistentDomain();
        const QVariantMap expected{
            {QStringLiteral("BTEnableBreakTime"), false},
            {QStringLiteral("BTTimeBetweenBreaks"), 24},
            {QStringLiteral("BTLenghtOfBreak"), 4},
            {QStringLiteral("BTenableBreakTimeAlways"), false},
            {QStringLiteral("BTActiveDays"), QStringLiteral("Mo|Tu|We|Th|Fr")},
            {QStringLiteral("BTProgramBeginTimeHour"), 9},
            {QStringLiteral("BTProgramBeginTimeMinute"), 0},
            {QStringLiteral("BTProgramEndTimeHour"), 17},
            {QStringLiteral("BTProgramEndTimeMinute"), 0},
            {QStringLiteral("BTActiveAppsIDs"), QVariantList{}},
            {QStringLiteral("BTEnforceBreakTime"), false},
            {QStringLiteral("BTUserDidConfiguredBreakTime"), false},
            {QStringLiteral("BTAppearenceUseRandomBackground"), false},
            {QStringLiteral("BTAppearenceCurrentBackground"), 0},
            {QStringLiteral("BTAppearenceInfoContent"), 0},
        };
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            QVERIFY2(stored.contains(it.key()), qPrintable(it.key()));
            // Two comparisons cover both kinds of value. A number such as 24 is compared as text,
            // which ignores its exact number type, and then as two empty lists; an empty list
            // gives an empty text here and is really compared by toList.
            QCOMPARE(stored.value(it.key()).toString(), it.value().toString());
            QCOMPARE(stored.value(it.key()).toList(), it.value().toList());
        }
        QCOMPARE(BreakTimeOptions::timeBetweenBreaks, 24);
        QCOMPARE(BreakTimeOptions::lengthOfBreak, 4);
        QCOMPARE(BreakTimeOptions::activeDays, QStringLiteral("Mo|Tu|We|Th|Fr"));
        QCOMPARE(BreakTimeOptions::programEndTimeHour, 17);
    }

    // A number the settings page cannot show is read, and stored back, as
    // the page shows it; one it can show is read unchanged.
    void storedValuesLoadAsThePageShowsThem_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::newRow("zero interval") << QStringLiteral("BTTimeBetweenBreaks") << 0 << 3;
        QTest::newRow("negative interval") << QStringLiteral("BTTimeBetweenBreaks") << -5 << 3;
        // 1440 is cut to the upper end, 120, just as 0 and -5 are raised to the lower end, 3.
        QTest::newRow("interval of a day") << QStringLiteral("BTTimeBetweenBreaks") << 1440 << 120;
        QTest::newRow("interval 50") << QStringLiteral("BTTimeBetweenBreaks") << 50 << 50;
        QTest::newRow("negative length") << QStringLiteral("BTLenghtOfBreak") << -3 << 1;
        QTest::newRow("length 999") << QStringLiteral("BTLenghtOfBreak") << 999 << 30;
        QTest::newRow("length 240") << QStringLiteral("BTLenghtOfBreak") << 240 << 30;
        QTest::newRow("length 30") << QStringLiteral("BTLenghtOfBreak") << 30 << 30;
        QTest::newRow("begin hour 24") << QStringLiteral("BTProgramBeginTimeHour") << 24 << 23;
        QTest::newRow("begin minute -1") << QStringLiteral("BTProgramBeginTimeMinute") << -1 << 0;
        QTest::newRow("end hour -2") << QStringLiteral("BTProgramEndTimeHour") << -2 << 0;
        QTest::newRow("end minute 60") << QStringLiteral("BTProgramEndTimeMinute") << 60 << 59;
        // This option is not cut to the nearest end: 7 and -1 both become 3, while a gradient of
        // -1 becomes 0.
        QTest::newRow("content 7") << QStringLiteral("BTAppearenceInfoContent") << 7 << 3;
        QTest::newRow("content -1") << QStringLiteral("BTAppearenceInfoContent") << -1 << 3;
        QTest::newRow("content 2") << QStringLiteral("BTAppearenceInfoContent") << 2 << 2;
        QTest::newRow("gradient 40") << QStringLiteral("BTAppearenceCurrentBackground") << 40 << 26;
        QTest::newRow("gradient -1") << QStringLiteral("BTAppearenceCurrentBackground") << -1 << 0;
    }
    void storedValuesLoadAsThePageShowsThem()
    {
        QFETCH(QString, key);
        QFETCH(int, value);
        QFETCH(int, shown);
        store().setInteger(key, value);
        BreakTimeOptions::loadBreakTimeOptions();
        // Built after the load because it copies the static members as they are now. A key missing
        // from this map would read as 0 from value(), so a new key in the rows needs an entry here
        // too.
        const QMap<QString, int> options{
            {QStringLiteral("BTTimeBetweenBreaks"), BreakTimeOptions::timeBetweenBreaks},
            {QStringLiteral("BTLenghtOfBreak"), BreakTimeOptions::lengthOfBreak},
            {QStringLiteral("BTProgramBeginTimeHour"), BreakTimeOptions::programBeginTimeHour},
            {QStringLiteral("BTProgramBeginTimeMinute"), BreakTimeOptions::programBeginTimeMinute},
            {QStringLiteral("BTProgramEndTimeHour"), BreakTimeOptions::programEndTimeHour},
            {QStringLiteral("BTProgramEndTimeMinute"), BreakTimeOptions::programEndTimeMinute},
            {QStringLiteral("BTAppearenceInfoContent"), BreakTimeOptions::infoContent},
            {QStringLiteral("BTAppearenceCurrentBackground"), BreakTimeOptions::currentBackground},
        };
        QCOMPARE(options.value(key), shown);
        // The load corrects the store as well: for the row with 1440, the 120 must be found here
        // too.
        QCOMPARE(store().integerForKey(key), shown);
    }

    void appendingAnExceptionStoresTheList()
    {
        BreakTimeOptions::loadBreakTimeOptions();
        BreakTimeOptions::setActiveAppsIDs(BreakTimeOptions::activeAppsIDs() + QStringList{QStringLiteral("a.desktop")});
        // Each call replaces the whole list, so the current one is read back and extended; passing
        // b.desktop alone would lose a.desktop.
        BreakTimeOptions::setActiveAppsIDs(BreakTimeOptions::activeAppsIDs() + QStringList{QStringLiteral("b.desktop")});
        QCOMPARE(store().arrayForKey(QStringLiteral("BTActiveAppsIDs")),
                 (QVariantList{QStringLiteral("a.desktop"), QStringLiteral("b.desktop")}));
    }

    // Entries that are not texts are dropped; a second load changes nothing.
    void loadIsStable()
    {
        store().setObject(QStringLiteral("BTActiveAppsIDs"), QVariantList{QStringLiteral("a.desktop"), 5});
        store().setBool(QStringLiteral("BTEnableBreakTime"), true);
        BreakTimeOptions::loadBreakTimeOptions();
        // Taken after the first load, which may itself change the store by adding defaults and
        // dropping the 5. Only the second load has to leave it as it is.
        const QVariantMap first = store().persistentDomain();
        BreakTimeOptions::loadBreakTimeOptions();
        QCOMPARE(store().persistentDomain(), first);
        QCOMPARE(BreakTimeOptions::activeAppsIDs(), QStringList{QStringLiteral("a.desktop")});
        QVERIFY(BreakTimeOptions::enableBreakTime);
    }
};

TEMPELO_TEST_MAIN(TestBreakTimeOptions)

} // namespace tst_BreakTimeOptions

#include "tst_BreakTimeOptions.moc"
