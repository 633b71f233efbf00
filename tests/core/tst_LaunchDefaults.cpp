/*
 * Compares the settings that registerDefaultSettings() registers with a table written out by hand.
 * A row's kind picks the typed reader in typedRead(), and sameValue() compares the result with the
 * row's value. Further tests put stored values on top of the registration: a good one must win, a
 * removed one must uncover the default, and one of the wrong type must be passed over. Nearly all
 * tests build their own UserDefaults on a file from path() and register the defaults on it before
 * reading; one uses the shared standard store instead.
 */
#include "TestMain.h"

#include "core/LaunchDefaults.h"
#include "platform/UserDefaults.h"

namespace tst_LaunchDefaults {

namespace {

// One expected setting. The kind is "bool", "int", "string", "map" or "list" and decides which
// reader is used; the value is what that reader must return when nothing is stored.
struct Row
{
    const char *key;
    const char *kind;
    QVariant value;
};

// The expected table, written out independently of the code under test.
QList<Row> expectedTable()
{
    QVariantMap quiet;
    // Keys are the plain hour numbers "0" to "23", without a leading zero.
    for (int h = 0; h < 24; ++h)
        quiet.insert(QString::number(h), false);
    return {
        {"NSApplicationCrashOnExceptions", "bool", true},
        {"kTPCurrentClockWindow", "string", "analogWindow"},
        {"dayNightIndicatorWorldClock", "int", 1},
        {"clockStyleForWorldClock", "int", 0},
        {"use24HourFormatForWorldClock", "int", 1},
        {"ClockWindowLevelKey", "int", 0},
        {"AplicationRunOnLogin", "bool", false},
        {"DockIconIsHidden", "bool", true},
        {"BlackAndWhiteStatusIcon", "bool", false},
        {"ShowTextUnedrIcons", "bool", true},
        {"PreferencesInterfaceStyle", "string", "Default"},
        {"ClockIsAchoredOnDesktop", "bool", false},
        {"LastAppVersion", "string", "0"},
        {"LastHelpVersion", "string", "-1"},
        {"ApplicationEnableQuotes", "bool", false},
        {"AplicationDeliverNotificationsWithQuoteText", "bool", false},
        {"QuietTimesState", "map", quiet},
        {"DisplayInfoTipsInApplication", "bool", true},
        {"LastInfoTipsIndex", "int", -1},
        {"PlaceWorldClockOnStatusBar", "bool", false},
        {"PlaceAlarmsIconOnStatusBar", "bool", true},
        {"BTEnableBreakTime", "bool", false},
        {"BTTimeBetweenBreaks", "int", 24},
        {"BTLenghtOfBreak", "int", 4},
        {"BTenableBreakTimeAlways", "bool", false},
        {"BTActiveDays", "string", "Mo|Tu|We|Th|Fr"},
        {"BTProgramBeginTimeHour", "int", 9},
        {"BTProgramBeginTimeMinute", "int", 0},
        {"BTProgramEndTimeHour", "int", 17},
        {"BTProgramEndTimeMinute", "int", 0},
        {"BTActiveAppsIDs", "list", QVariantList{}},
        {"BTEnforceBreakTime", "bool", false},
        {"BTUserDidConfiguredBreakTime", "bool", false},
        {"BTAppearenceUseRandomBackground", "bool", false},
        {"BTAppearenceCurrentBackground", "int", 0},
        {"BTAppearenceInfoContent", "int", 0},
    };
}

// Reads a key the way its kind's readers do, so a registered value of the
// wrong kind shows up as a failed read.
QVariant typedRead(const UserDefaults &d, const QString &key, const QString &kind)
{
    // A kind that matches none of the tests falls through to the list reader at the end, so a new
    // kind needs its own branch before that.
    if (kind == "bool")
        return d.boolForKey(key);
    if (kind == "int")
        return d.integerForKey(key);
    if (kind == "string")
        return d.stringForKey(key);
    if (kind == "map")
        return d.dictionaryForKey(key);
    return d.arrayForKey(key);
}

// Integers in the table are int, while a value read back may be a 64-bit one. If either side is
// 64-bit, both are compared as numbers, so an int 24 equals a long long 24; other types use
// QVariant's own comparison.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.typeId() == QMetaType::LongLong || b.typeId() == QMetaType::LongLong)
        return a.toLongLong() == b.toLongLong();
    return a == b;
}

} // namespace

class TestLaunchDefaults : public QObject
{
    Q_OBJECT
    QString path() const
    {
        // The name is made from the running slot and its row, which keeps stored values of one row
        // out of the next. Within a row the result stays the same, so a second UserDefaults can
        // reopen the first one's file. A slot without rows has a null data tag, which adds
        // nothing.
        return tempelo_test::homeDir() + "/ld/" + QTest::currentTestFunction() + QTest::currentDataTag()
            + ".json";
    }

private slots:
    void registersExactlyTheTableOnTheStandardStore()
    {
        // The store is replaced before registering, because registerDefaultSettings() without an
        // argument works on the standard one.
        UserDefaults::resetStandard(path());
        registerDefaultSettings();
        const QVariantMap registered = UserDefaults::standard().registeredDefaults();
        // The table has 36 different keys. The right size together with the presence of each key
        // rules out extra settings as well as absent ones.
        QCOMPARE(registered.size(), 36);
        for (const Row &row : expectedTable())
            QVERIFY2(registered.contains(row.key), row.key);
        // Registering must not write anything to the stored values, or defaults would look like
        // choices made by the user.
        QVERIFY(UserDefaults::standard().persistentDomain().isEmpty());
    }

    void emptyDomainReadsEveryDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("expected");
        for (const Row &row : expectedTable())
            QTest::newRow(row.key) << QString(row.key) << QString(row.kind) << row.value;
    }
    void emptyDomainReadsEveryDefault()
    {
        QFETCH(QString, key);
        QFETCH(QString, kind);
        QFETCH(QVariant, expected);
        UserDefaults d(path());
        registerDefaultSettings(d);
        // With nothing stored under the key, the value read below can come only from the
        // registration.
        QVERIFY(!d.hasPersistentValue(key));
        const QVariant actual = typedRead(d, key, kind);
        QVERIFY2(sameValue(actual, expected), qPrintable(actual.toString()));
        // The typed read must come from the registered value itself.
        QVERIFY(d.object(key).isValid());
    }

    void quietTimesHasTwentyFourFalseHours()
    {
        UserDefaults d(path());
        registerDefaultSettings(d);
        const QVariantMap quiet = d.dictionaryForKey("QuietTimesState");
        QCOMPARE(quiet.size(), 24);
        for (int h = 0; h < 24; ++h) {
            const QString key = QString::number(h);
            QVERIFY2(quiet.contains(key), qPrintable(key));
            // The type is checked apart from the value because toBool() also gives false for the
            // number 0 or the text "false".
            QCOMPARE(quiet.value(key).typeId(), int(QMetaType::Bool));
            QCOMPARE(quiet.value(key).toBool(), false);
        }
        // Hour 0 is stored as "0", so a lookup with a zero-padded hour finds nothing.
        QVERIFY(!quiet.contains("00"));
        QCOMPARE(defaultQuietTimesState(), quiet);
    }

    void userValueOverridesAndRemovalRestores_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("userValue");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::newRow("window level on top") << "ClockWindowLevelKey" << "int" << QVariant(25) << QVariant(0);
        // A stored false has to beat a default of true, which shows that false counts as a value
        // and not as an absent setting.
        QTest::newRow("dock icon") << "DockIconIsHidden" << "bool" << QVariant(false) << QVariant(true);
        QTest::newRow("clock window") << "kTPCurrentClockWindow" << "string" << QVariant("bendWindow")
                                      << QVariant("analogWindow");
        QTest::newRow("exception apps") << "BTActiveAppsIDs" << "list"
                                        << QVariant(QVariantList{"org.example.Editor"})
                                        << QVariant(QVariantList{});
        // The stored map replaces the default map whole. With {"7": true} stored, the read returns
        // that one entry, not 24 hours with hour 7 switched on.
        QTest::newRow("quiet hours") << "QuietTimesState" << "map"
                                     << QVariant(QVariantMap{{"7", true}})
                                     << QVariant(defaultQuietTimesState());
    }
    void userValueOverridesAndRemovalRestores()
    {
        QFETCH(QString, key);
        QFETCH(QString, kind);
        QFETCH(QVariant, userValue);
        QFETCH(QVariant, defaultValue);
        {
            // The inner block plays the first launch. Its store is synchronized and destroyed
            // before the second one opens the same file, so the value has to travel through the
            // disk.
            UserDefaults d(path());
            registerDefaultSettings(d);
            d.setObject(key, userValue);
            QVERIFY(d.synchronize());
        }
        // A new launch: the stored value wins over the registration.
        UserDefaults d(path());
        // Defaults are registered again because the new object starts without them. Doing so must
        // leave the stored value in force.
        registerDefaultSettings(d);
        QVERIFY(sameValue(typedRead(d, key, kind), userValue));
        // Removing the stored value must uncover the registered default, not leave the key empty.
        d.removeObject(key);
        QVERIFY(sameValue(typedRead(d, key, kind), defaultValue));
    }

    // A stored value of the wrong type is ignored, not converted. The expected defaults differ
    // from what a conversion would give: the text "30" reads as 24 and not 30, and 2.5 reads as -1
    // and not 2.
    void mistypedStoredValueReadsDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("expected");
        // Converting the text "false" would give false, so the expected true can only be the
        // default.
        QTest::newRow("text for bool") << "DockIconIsHidden" << "bool" << QVariant("false") << QVariant(true);
        QTest::newRow("number for bool") << "PlaceAlarmsIconOnStatusBar" << "bool" << QVariant(0)
                                         << QVariant(true);
        QTest::newRow("text for int") << "BTTimeBetweenBreaks" << "int" << QVariant("30") << QVariant(24);
        QTest::newRow("fraction for int") << "LastInfoTipsIndex" << "int" << QVariant(2.5) << QVariant(-1);
        QTest::newRow("number for text") << "LastAppVersion" << "string" << QVariant(2.4) << QVariant("0");
        QTest::newRow("list for map") << "QuietTimesState" << "map" << QVariant(QVariantList{true})
                                      << QVariant(defaultQuietTimesState());
        QTest::newRow("text for list") << "BTActiveAppsIDs" << "list" << QVariant("org.example.Editor")
                                       << QVariant(QVariantList{});
    }
    void mistypedStoredValueReadsDefault()
    {
        QFETCH(QString, key);
        QFETCH(QString, kind);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, expected);
        UserDefaults d(path());
        registerDefaultSettings(d);
        // The value is read back from the same object without a reload, so the type check has to
        // happen on reading and not just when a file is loaded.
        d.setObject(key, stored);
        QVERIFY(sameValue(typedRead(d, key, kind), expected));
    }
};

TEMPELO_TEST_MAIN(TestLaunchDefaults)

} // namespace tst_LaunchDefaults

#include "tst_LaunchDefaults.moc"
