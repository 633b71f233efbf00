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
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/options.json"));
        registerDefaultSettings();
    }
    void init() { store().removePersistentDomain(); }

    // The first launch turns every default into a stored value.
    void firstLoadStoresTheDefaults()
    {
        BreakTimeOptions::loadBreakTimeOptions();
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
            QCOMPARE(stored.value(it.key()).toString(), it.value().toString());
            QCOMPARE(stored.value(it.key()).toList(), it.value().toList());
        }
        QCOMPARE(BreakTimeOptions::timeBetweenBreaks, 24);
        QCOMPARE(BreakTimeOptions::lengthOfBreak, 4);
        QCOMPARE(BreakTimeOptions::activeDays, QStringLiteral("Mo|Tu|We|Th|Fr"));
        QCOMPARE(BreakTimeOptions::programEndTimeHour, 17);
    }

    // No range checks: what was stored is what is read.
    void storedValuesLoadUnchanged_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::newRow("zero interval") << QStringLiteral("BTTimeBetweenBreaks") << 0;
        QTest::newRow("negative length") << QStringLiteral("BTLenghtOfBreak") << -3;
        QTest::newRow("content 7") << QStringLiteral("BTAppearenceInfoContent") << 7;
        QTest::newRow("gradient 40") << QStringLiteral("BTAppearenceCurrentBackground") << 40;
    }
    void storedValuesLoadUnchanged()
    {
        QFETCH(QString, key);
        QFETCH(int, value);
        store().setInteger(key, value);
        BreakTimeOptions::loadBreakTimeOptions();
        const QMap<QString, int> options{
            {QStringLiteral("BTTimeBetweenBreaks"), BreakTimeOptions::timeBetweenBreaks},
            {QStringLiteral("BTLenghtOfBreak"), BreakTimeOptions::lengthOfBreak},
            {QStringLiteral("BTAppearenceInfoContent"), BreakTimeOptions::infoContent},
            {QStringLiteral("BTAppearenceCurrentBackground"), BreakTimeOptions::currentBackground},
        };
        QCOMPARE(options.value(key), value);
        QCOMPARE(store().integerForKey(key), value);
    }

    void appendingAnExceptionStoresTheList()
    {
        BreakTimeOptions::loadBreakTimeOptions();
        BreakTimeOptions::setActiveAppsIDs(BreakTimeOptions::activeAppsIDs() + QStringList{QStringLiteral("a.desktop")});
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
