#include "TestMain.h"

#include "core/ClockTypes.h"
#include "settings/ClockTypeSettings.h"

#include <QSet>

#include <limits>

namespace tst_ClockTypes {

// Stored numbers and names select a clock type through this table, and the
// settings layer keys each type's dictionary by it: its order, its lookups
// and its agreement with the settings are what keep a user's choice.
class TestClockTypes : public QObject
{
    Q_OBJECT

    static void addTypeRows()
    {
        QTest::addColumn<int>("index");
        for (const ClockTypeRow &row : clockTypeTable())
            QTest::newRow(row.name.data()) << clockTypeIndex(row.type);
    }

private slots:
    void rowsAreTheSixTypesInIndexOrder()
    {
        const auto &table = clockTypeTable();
        QCOMPARE(int(table.size()), clockTypeCount);
        const QList<ClockType> order{ClockType::Analog,         ClockType::Digital, ClockType::FantasySeconds,
                                     ClockType::FantasyMinutes, ClockType::Hybrid,  ClockType::Bend};
        QStringList names, windows;
        for (int i = 0; i < clockTypeCount; ++i) {
            QCOMPARE(table[size_t(i)].type, order[i]);
            QCOMPARE(clockTypeIndex(order[i]), i);
            QCOMPARE(&clockTypeRow(order[i]), &table[size_t(i)]);
            names << table[size_t(i)].name;
            windows << table[size_t(i)].windowIdentifier;
        }
        // Stored in user files and taken by developer tools: never renamed.
        QCOMPARE(names, (QStringList{"analog", "digital", "fantasy-seconds", "fantasy-minutes", "hibrid", "bend"}));
        QCOMPARE(windows, (QStringList{"analogWindow", "digitalWindow", "fantasySWindow", "fantasyMWindow",
                                       "hibridWindow", "bendWindow"}));
    }

    // A copied row would send two types to one dictionary, panel or redraw.
    void everyColumnIsDistinct()
    {
        QSet<QString> names, windows, keys, panelIds, sketches, redraws;
        QSet<int> panels, menuItems;
        for (const ClockTypeRow &row : clockTypeTable()) {
            names << row.name;
            windows << row.windowIdentifier;
            keys << row.defaultsKey;
            panelIds << row.panelSetIdentifier;
            sketches << row.sketchIdentifier;
            redraws << row.redrawBackground;
            panels << int(row.panelSet);
            menuItems << int(row.themesMenuItem);
        }
        for (const qsizetype n : {names.size(), windows.size(), keys.size(), panelIds.size(), sketches.size(),
                                  redraws.size(), panels.size(), menuItems.size()})
            QCOMPARE(n, qsizetype(clockTypeCount));
        QVERIFY(!names.contains(QString()) && !windows.contains(QString()) && !keys.contains(QString())
                && !redraws.contains(QString()));
    }

    void lookupsFindEveryRow_data() { addTypeRows(); }
    void lookupsFindEveryRow()
    {
        QFETCH(int, index);
        const ClockTypeRow &row = clockTypeTable()[size_t(index)];
        QCOMPARE(clockTypeFromIndex(index), std::optional(row.type));
        QCOMPARE(clockTypeForWindowIdentifier(row.windowIdentifier), std::optional(row.type));
        QCOMPARE(clockTypeForName(row.name), std::optional(row.type));
        // A window identifier is no name, and a name no window identifier.
        QCOMPARE(clockTypeForName(row.windowIdentifier), std::nullopt);
        QCOMPARE(clockTypeForWindowIdentifier(row.name), std::nullopt);
    }

    // Each text is refused by both text lookups.
    void textLookupsRefuseNearMisses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("capital") << "Analog";
        QTest::newRow("all capitals") << "DIGITAL";
        QTest::newRow("trailing space") << "bend ";
        QTest::newRow("leading space") << " hibrid";
        QTest::newRow("enum spelling") << "FantasySeconds";
        QTest::newRow("underscore") << "fantasy_minutes";
        QTest::newRow("window capital") << "AnalogWindow";
        QTest::newRow("window trailing space") << "bendWindow ";
        QTest::newRow("window lower case") << "fantasyswindow";
        QTest::newRow("defaults key") << "TPAnalogPreferences";
        QTest::newRow("prefix") << "fantasy";
        QTest::newRow("empty") << "";
    }
    void textLookupsRefuseNearMisses()
    {
        QFETCH(QString, text);
        QCOMPARE(clockTypeForName(text), std::nullopt);
        QCOMPARE(clockTypeForWindowIdentifier(text), std::nullopt);
    }

    void indexLookupRefusesOutOfRange_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::newRow("-1") << qint64(-1);
        QTest::newRow("count") << qint64(clockTypeCount);
        // Narrowed to 32 bits it would read as 0.
        QTest::newRow("2^32") << (qint64(1) << 32);
        QTest::newRow("lowest") << std::numeric_limits<qint64>::min();
        QTest::newRow("highest") << std::numeric_limits<qint64>::max();
    }
    void indexLookupRefusesOutOfRange()
    {
        QFETCH(qint64, index);
        QCOMPARE(clockTypeFromIndex(index), std::nullopt);
    }

    // The table must not drift from the settings: the type's dictionary is
    // the one its live settings save, and the redraw it names is one the
    // background settings post.
    void rowsAgreeWithTheLiveSettings_data() { addTypeRows(); }
    void rowsAgreeWithTheLiveSettings()
    {
        QFETCH(int, index);
        const ClockTypeRow &row = clockTypeTable()[size_t(index)];
        const ClockTypeDescriptor &d = ClockTypeSettings::live(row.type).descriptor();
        QCOMPARE(d.defaultsKey, QString(row.defaultsKey));
        int background = 0;
        for (const SettingDescriptor &s : d.settings) {
            if (s.key == "backgroundColor" || s.key == "backgroundIsEnabled" || s.key == "backgroundOpacity") {
                ++background;
                QVERIFY2(s.posts.contains(QString(row.redrawBackground)), qPrintable(s.key));
            }
        }
        QCOMPARE(background, 3);
        QCOMPARE(d.backgroundNotification, QString(row.redrawBackground));
    }
};

TEMPELO_TEST_MAIN(TestClockTypes)

} // namespace tst_ClockTypes

#include "tst_ClockTypes.moc"
