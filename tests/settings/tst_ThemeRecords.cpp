/*
 * Tests clock themes from live settings to database record and back: LiveSettings makes a
 * ThemeRecord, ObjectDatabase::write stores it, ThemeRecord::fetch reads it and applyThemeModel
 * puts it back into the live settings and the settings file. Further tests feed applyThemeModel
 * out-of-range fields, check that deleting a theme takes its colour rows and preview picture
 * along, and check which preview names resolve to a path. The live settings are shared by the
 * tests, so init gives each data row a new settings file and database and resets every clock type
 * first.
 */
#include "TestMain.h"
#include "ClockTypes.h"

#include "core/Globals.h"
#include "storage/ObjectDatabase.h"
#include "storage/WindowSnapshot.h"
#include "platform/UserDefaults.h"
#include "settings/AnalogPreferencesModel.h"
#include "settings/BendPreferencesModel.h"
#include "settings/DigitalPreferencesModel.h"
#include "settings/FantasyMPreferencesModel.h"
#include "settings/FantasySPreferencesModel.h"
#include "settings/HybridPreferencesModel.h"

#include <QSqlQuery>

#include <cmath>
#include <limits>

namespace tst_ThemeRecords {

namespace {

using tempelo_test::clockTypes;
using tempelo_test::ClockTypeCase;
using tempelo_test::liveOf;

// Gives a setting a value to write in place of its present one. The step 1.1 has no exact float
// form, so the round trip through a record's float fields can show rounding, which the comparisons
// must allow for.
SettingValue otherValue(const SettingDescriptor &s)
{
    return tempelo_test::otherValue(s, 1.1);
}

// Number of colour settings of a clock type, which is also the number of ColorComponents rows one
// stored theme of that type takes. The delete test multiplies it by the number of stored themes.
int colourFieldCount(const LiveSettings &live)
{
    int n = 0;
    for (const SettingDescriptor &s : live.descriptor().settings)
        n += s.kind == SettingKind::Colour;
    return n;
}

// Returns -1 when the query fails, a value no real row count has, so a missing table can't pass
// for an empty one. The table name is pasted into the SQL, so pass only names fixed in the code.
qint64 count(QSqlDatabase &db, const QString &table)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

} // namespace

// Each slot named with a _data suffix fills the table for the slot of the same name, which then
// runs once per row. Because this Q_OBJECT class is defined in a .cpp file, the .moc include at
// the end has to stay.
class TestThemeRecords : public QObject
{
    Q_OBJECT

    QSqlDatabase m_db;

    // Makes one row per clock type. The tag doubles as the argument that liveOf later uses to find
    // the type's live settings.
    void addTypeRows()
    {
        QTest::addColumn<QString>("type");
        for (const ClockTypeCase &t : clockTypes())
            QTest::newRow(t.name) << QString::fromLatin1(t.name);
    }

    // Adds the record within one ObjectDatabase::write call and passes its result on, so callers
    // must wrap this in QVERIFY to notice a failed insert.
    bool store(const ThemeRecord &record)
    {
        return ObjectDatabase::write(m_db, [&](QSqlDatabase &db) { return record.add(db); });
    }

private slots:
    void init()
    {
        // Function name plus data tag, with spaces removed from the tag, names both files below.
        // Two rows of one function must therefore not have tags that differ only in spaces, or
        // they would share files.
        const QString tag = QString::fromLatin1(QTest::currentTestFunction())
            + QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(' '));
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/defaults-%1.json").arg(tag));
        m_db = ObjectDatabase::openDatabase(tag, tempelo_test::homeDir() + QStringLiteral("/db-%1.sqlite").arg(tag));
        QVERIFY(m_db.isOpen());
        // The delete tests create preview files in this folder, and QFile::open does not create
        // missing directories.
        QVERIFY(QDir().mkpath(applicationSupportPath()));
        // The live settings outlast a test row, so values written by the previous row would
        // otherwise leak into the next.
        for (const ClockTypeCase &t : clockTypes())
            t.live().resetToInitialState();
    }

    // The table holds the head and then one column per record field, in the
    // record's declared order, defaulting to what a fresh record holds.
    void tableMatchesTheRecordFields_data() { addTypeRows(); }
    void tableMatchesTheRecordFields()
    {
        QFETCH(QString, type);
        const ClockTypeDescriptor &d = liveOf(type).descriptor();
        QSqlQuery q(m_db);
        // table_info yields one row per column in table order; field 1 is the column's name and
        // field 4 its default as SQL text, null when none is declared.
        QVERIFY(q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(d.recordTable)));
        QStringList columns;
        QVariantList defaults;
        while (q.next()) {
            columns << q.value(1).toString();
            defaults << q.value(4);
        }
        // These five head columns come before the setting columns, which is where the offset 5
        // further down comes from. A new head column needs both places changed.
        QStringList expected{"id", "uuid", "name", "imageDescription", "isDefault"};
        // recordOrder holds setting ids, and an id is also the index into d.settings. Record order
        // may differ from settings order, so the lookup has to go through the id.
        for (int id : d.recordOrder)
            expected << d.settings[size_t(id)].field();
        QCOMPARE(columns, expected);
        for (int i = 0; i < int(d.recordOrder.size()); ++i) {
            const SettingDescriptor &s = d.settings[size_t(d.recordOrder[size_t(i)])];
            const QVariant actual = defaults[5 + i];
            const ThemeRecord fresh(d);
            QString want;
            // Each continue moves on to the next column, not just out of the switch. Colour
            // columns must have no default, while the other kinds are compared with a fresh record
            // in the type the record holds.
            switch (s.kind) {
            case SettingKind::Colour:
                QVERIFY2(actual.isNull(), qPrintable(s.key));
                continue;
            case SettingKind::Text:
            case SettingKind::ImagePath:
                // SQLite reports a text default as the literal in the schema, quotes included, so
                // an empty text is expected as two single quotes and not as an empty string.
                want = QLatin1Char('\'') + fresh.text(s.id) + QLatin1Char('\'');
                QCOMPARE(actual.toString(), want);
                continue;
            case SettingKind::Flag:
                QCOMPARE(actual.toString().toInt() != 0, fresh.flag(s.id));
                continue;
            case SettingKind::Code:
                QCOMPARE(actual.toString().toLongLong(), fresh.code(s.id));
                continue;
            default:
                // The default is parsed as float because the record's numbers are floats; parsing
                // it as double would make a value such as 0.1 differ from the field.
                QCOMPARE(actual.toString().toFloat(), fresh.number(s.id));
            }
        }
    }

    void makeStoreFetchApplyKeepsTheClockSize_data() { addTypeRows(); }
    void makeStoreFetchApplyKeepsTheClockSize()
    {
        QFETCH(QString, type);
        LiveSettings &live = liveOf(type);
        const ClockTypeDescriptor &d = live.descriptor();
        live.loadFromDefaults();
        // Filled in settings order and later read by setting id, which works because the two
        // agree.
        std::vector<SettingValue> written;
        for (const SettingDescriptor &s : d.settings) {
            written.push_back(otherValue(s));
            live.write(s.id, written.back());
            // A bounded setting holds its value clamped; that is what travels.
            written.back() = live.value(s.id);
        }
        // The new theme has a fixed name, "nil" for its missing preview picture, and an upper-case
        // UUID in the 8-4-4-4-12 form.
        const ThemeRecord made = live.makeThemeModel();
        QCOMPARE(made.name(), QStringLiteral("MyTheme"));
        QCOMPARE(made.imageDescription(), QStringLiteral("nil"));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"))
                    .match(made.uuid())
                    .hasMatch());
        // The record does carry the clock size, narrowed to float. It is on applying that the size
        // is left out, as the checks below show.
        QCOMPARE(made.number(d.clockSizeSetting), float(std::get<double>(written[size_t(d.clockSizeSetting)])));
        QVERIFY(store(made));

        const std::vector<ThemeRecord> found = ThemeRecord::fetch(d, m_db, made.uuid());
        QCOMPARE(found.size(), size_t(1));

        // Both the live values and the saved ones are cleared before applying, so a value that
        // matches afterwards must have come from the fetched record.
        live.resetToInitialState();
        UserDefaults::standard().removeObject(d.defaultsKey);
        live.loadFromDefaults();
        // Stands for the size in force when the theme is applied; it must survive, although the
        // record holds another one.
        live.write(d.clockSizeSetting, 33.0);
        live.applyThemeModel(found.front());

        for (const SettingDescriptor &s : d.settings) {
            const SettingValue &w = written[size_t(s.id)];
            SettingValue expected = w;
            // Three kinds of setting don't come back as written: the clock size stays 33, numbers
            // have passed through float (1.1 returns as about 1.10000002), and pictures are
            // expected in the data folder under the setting's key.
            if (s.id == d.clockSizeSetting)
                expected = 33.0;
            else if (s.kind == SettingKind::Number)
                expected = double(float(std::get<double>(w)));
            else if (s.kind == SettingKind::ImagePath)
                expected = applicationSupportPath() + QStringLiteral("/%1.png").arg(s.key);
            QVERIFY2(live.value(s.id) == expected, qPrintable(s.key));
        }
        QVERIFY(live.isLoaded());
        // Applying must also save. Each saved entry is compared with the live value in its stored
        // form, so the two can't drift apart.
        const QVariantMap saved = UserDefaults::standard().object(d.defaultsKey).toMap();
        for (const SettingDescriptor &s : d.settings)
            QCOMPARE(saved.value(s.key), LiveSettings::toStored(s.kind, live.value(s.id)));
    }

    void applyMapsStoredValues_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("field");
        QTest::addColumn<QVariant>("live");
        // The expected value is the float widened, about 1.10000002, and not the double 1.1.
        QTest::newRow("number widened") << "analog" << "border" << QVariant(1.1f) << QVariant(double(1.1f));
        // Mapped codes are translated instead of refused: for the Hybrid block 7 becomes 1 and 0
        // stays 0, while for the Bend ticks 5 becomes 0 and 1 stays 1.
        QTest::newRow("Hybrid block content 7") << "hibrid" << "customInfoContent" << QVariant(qint64(7))
                                                << QVariant(1);
        QTest::newRow("Hybrid block content 0") << "hibrid" << "customInfoContent" << QVariant(qint64(0))
                                                << QVariant(0);
        QTest::newRow("Bend ticks style 5") << "bend" << "ticksStyle" << QVariant(qint64(5)) << QVariant(0);
        QTest::newRow("Bend ticks style 1") << "bend" << "ticksStyle" << QVariant(qint64(1)) << QVariant(1);
        // This code is taken as it is, so 25 is turned down and the setting keeps the 7 it had
        // after loading.
        QTest::newRow("stray code refused") << "analog" << "handsStyle" << QVariant(qint64(25)) << QVariant(7);
        QTest::newRow("nil picture") << "digital" << "backgroundImagePath" << QVariant(QStringLiteral("nil"))
                                     << QVariant(QString());
        QTest::newRow("picture outside the folder refused")
            << "analog" << "backgroundImagePath" << QVariant(QStringLiteral("../../secret.png")) << QVariant(QString());
    }
    void applyMapsStoredValues()
    {
        QFETCH(QString, type);
        QFETCH(QString, key);
        QFETCH(QVariant, field);
        QFETCH(QVariant, live);
        LiveSettings &settings = liveOf(type);
        settings.loadFromDefaults();
        ThemeRecord record = settings.makeThemeModel();
        const int id = settings.indexOfKey(key);
        // The variant's type picks the setField overload. Codes in the data rows must be written
        // as qint64, since a plain int would match neither test and be set as text.
        if (field.typeId() == QMetaType::Float)
            record.setField(id, field.toFloat());
        else if (field.typeId() == QMetaType::LongLong)
            record.setField(id, field.toLongLong());
        else
            record.setField(id, field.toString());
        settings.applyThemeModel(record);
        QCOMPARE(LiveSettings::toStored(settings.setting(id).kind, settings.value(id)), live);
    }

    // A theme's code outside what its setting admits leaves the setting as it
    // was, live and in the settings file; the theme's other fields apply.
    void themeCodeOutsideItsRangeLeavesTheSetting_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("field");
        for (const ClockTypeCase &t : clockTypes())
            for (const SettingDescriptor &s : t.live().descriptor().settings)
                // A mapped code (Bend ticks, Hybrid block content) takes every value.
                if (s.kind == SettingKind::Code && s.recordCodeMapping == RecordCodeMapping::AsIs)
                    for (qint64 stray : {qint64(-7), qint64(99), qint64(s.codeCount)})
                        QTest::addRow("%s %s %lld", t.name, qPrintable(s.key), stray)
                            << QString::fromLatin1(t.name) << s.key << stray;
    }
    void themeCodeOutsideItsRangeLeavesTheSetting()
    {
        QFETCH(QString, type);
        QFETCH(QString, key);
        QFETCH(qint64, field);
        LiveSettings &settings = liveOf(type);
        settings.loadFromDefaults();
        const int id = settings.indexOfKey(key);
        const SettingDescriptor &s = settings.setting(id);
        // Something other than the default, so "as it was" shows.
        const int before = (std::get<int>(s.defaultValue) + 1) % s.codeCount;
        settings.setCode(id, before);
        const int opacity = settings.indexOfKey(QStringLiteral("backgroundOpacity"));
        ThemeRecord record = settings.makeThemeModel();
        record.setField(id, field);
        // A valid field beside the stray one shows that the rest of the theme still applies. 0.5
        // is exact in float, so it can be compared with the double below.
        record.setField(opacity, 0.5f);

        settings.applyThemeModel(record);

        QCOMPARE(settings.code(id), before);
        QCOMPARE(settings.number(opacity), 0.5);
        // Writes the settings out first, so that the second UserDefaults opened on the same path
        // reads what is in the file and not what is in memory.
        QVERIFY(UserDefaults::standard().synchronize());
        const UserDefaults reread(UserDefaults::standard().filePath());
        const QVariant saved = reread.dictionaryForKey(settings.descriptor().defaultsKey).value(key);
        QVERIFY2(UserDefaults::isIntegral(saved), qPrintable(saved.toString()));
        QCOMPARE(saved.toInt(), before);
    }

    // A damaged theme row (a width of -1e9, a size of 1e9, a number no
    // settings file can hold) never reaches the settings file: applying
    // bounds each number to what the settings pages' controls offer, as
    // reading the settings does, and a number that is none is left alone.
    void damagedThemeStoresOnlyWhatTheControlsOffer_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<float>("field");
        QTest::addColumn<double>("stored"); // NaN: the value before the theme
        constexpr float huge = 1e9f;
        constexpr float nan = std::numeric_limits<float>::quiet_NaN();
        // Marks rows whose number is not finite. Their expected result is whatever was stored
        // before, which the test only learns at run time.
        constexpr double before = std::numeric_limits<double>::quiet_NaN();
        for (const ClockTypeCase &t : clockTypes()) {
            // Clock types name this setting differently; a negative index means the type has no
            // "border" key, so "borderWidth" is used.
            const char *border = liveOf(QString::fromLatin1(t.name)).indexOfKey(QStringLiteral("border")) >= 0
                                     ? "border" : "borderWidth";
            // Border widths are held to 0 to 10, so -1e9 is stored as 0 and 1e9 as 10, while
            // infinity is not clamped to 10 but ignored.
            QTest::addRow("%s %s -1e9", t.name, border) << QString::fromLatin1(t.name) << border << -huge << 0.0;
            QTest::addRow("%s %s 1e9", t.name, border) << QString::fromLatin1(t.name) << border << huge << 10.0;
            QTest::addRow("%s %s infinite", t.name, border)
                << QString::fromLatin1(t.name) << border << std::numeric_limits<float>::infinity() << before;
        }
        for (const char *type : {"analog", "digital", "hibrid", "bend"}) {
            QTest::addRow("%s borderRadius -1e9", type) << type << "borderRadius" << -huge << 0.0;
            QTest::addRow("%s borderRadius not a number", type) << type << "borderRadius" << nan << before;
        }
        QTest::newRow("digital borderRadius 1e9") << "digital" << "borderRadius" << huge << 100.0;
        // The upper limit is not the same for each clock type: 100.2 here, 100 for digital. As
        // 100.2 has no exact float form, the limit has to be applied as a double to match.
        QTest::newRow("analog borderRadius 1e9") << "analog" << "borderRadius" << huge << 100.2;
        QTest::newRow("analog dateSize -1e9") << "analog" << "dateSize" << -huge << 8.0;
        QTest::newRow("analog numbersSize 1e9") << "analog" << "numbersSize" << huge << 40.0;
        QTest::newRow("bend dateSize -1e9") << "bend" << "dateSize" << -huge << 8.0;
        for (const char *key : {"hoursAndMinutesWidth", "secondsWidth"}) {
            // The lower limit here is 1, not 0, so a damaged width still leaves a hand of width 1.
            QTest::addRow("bend %s -1e9", key) << "bend" << key << -huge << 1.0;
            QTest::addRow("bend %s 1e9", key) << "bend" << key << huge << 200.0;
        }
        QTest::newRow("fantasy-seconds picture opacity -1e9")
            << "fantasy-seconds" << "hourImageOpacity" << -huge << 0.0;
    }
    void damagedThemeStoresOnlyWhatTheControlsOffer()
    {
        QFETCH(QString, type);
        QFETCH(QString, key);
        QFETCH(float, field);
        QFETCH(double, stored);
        LiveSettings &settings = liveOf(type);
        settings.loadFromDefaults();
        const int id = settings.indexOfKey(key);
        // Catches a key the clock type lacks before the negative index reaches setField.
        QVERIFY(id >= 0);
        ThemeRecord record = settings.makeThemeModel();
        // Taken before the theme is applied and in stored form, so that it compares directly with
        // the number read from the file.
        const double previous = LiveSettings::toStored(settings.setting(id).kind, settings.value(id)).toDouble();
        record.setField(id, field);

        settings.applyThemeModel(record);

        QVERIFY(UserDefaults::standard().synchronize());
        const UserDefaults reread(UserDefaults::standard().filePath());
        const QVariant saved = reread.dictionaryForKey(settings.descriptor().defaultsKey).value(key);
        QVERIFY2(UserDefaults::isNumber(saved), qPrintable(saved.toString()));
        // NaN equals nothing, itself included, so the marker has to be tested with isnan and
        // replaced by the earlier value.
        QCOMPARE(saved.toDouble(), std::isnan(stored) ? previous : stored);
    }

    void deleteRemovesColourRowsAndPreview_data() { addTypeRows(); }
    void deleteRemovesColourRowsAndPreview()
    {
        QFETCH(QString, type);
        LiveSettings &live = liveOf(type);
        const ClockTypeDescriptor &d = live.descriptor();
        ThemeRecord doomed = live.makeThemeModel();
        const QString preview = QStringLiteral("description_%1.png").arg(doomed.uuid());
        doomed.setImageDescription(preview);
        // An empty file is enough, as only its existence is checked after the delete.
        QFile file(applicationSupportPath() + QLatin1Char('/') + preview);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A second theme from the same settings gets its own uuid and colour rows, so a delete
        // that takes too much shows up.
        const ThemeRecord kept = live.makeThemeModel();
        QVERIFY(store(doomed));
        QVERIFY(store(kept));
        // With 4 colour settings, for example, the two themes take 8 rows here, and 4 must remain
        // after the delete.
        QCOMPARE(count(m_db, QStringLiteral("ColorComponents")), 2 * colourFieldCount(live));

        QVERIFY(ObjectDatabase::write(m_db, [&](QSqlDatabase &db) { return ThemeRecord::remove(d, db, doomed.uuid()); }));

        QCOMPARE(count(m_db, QStringLiteral("ColorComponents")), colourFieldCount(live));
        QVERIFY(!file.exists());
        QVERIFY(ThemeRecord::fetch(d, m_db, doomed.uuid()).empty());
        const std::vector<ThemeRecord> rest = ThemeRecord::fetch(d, m_db);
        QCOMPARE(rest.size(), size_t(1));
        QCOMPARE(rest.front().uuid(), kept.uuid());
        // The count alone would not reveal that the wrong theme's rows had gone, so each colour of
        // the kept theme must still be found.
        for (const SettingDescriptor &s : d.settings)
            if (s.kind == SettingKind::Colour)
                QVERIFY2(rest.front().colour(s.id).has_value(), qPrintable(s.key));
    }

    void deleteNeedsExactlyOneMatch_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("uuid");
        QTest::addColumn<int>("copies");
        for (const ClockTypeCase &t : clockTypes()) {
            QTest::addRow("%s no match", t.name) << QString::fromLatin1(t.name) << QStringLiteral("NOPE") << 1;
            // An empty uuid tells the test to use the record's own, which two copies then share.
            QTest::addRow("%s two matches", t.name) << QString::fromLatin1(t.name) << QString() << 2;
        }
        // Pasted unquoted into the SQL, this text would match every row. With one theme stored
        // that is exactly one match, so the delete would succeed and the test fail.
        QTest::newRow("quote in uuid") << "analog" << QStringLiteral("x' OR '1'='1") << 1;
    }
    void deleteNeedsExactlyOneMatch()
    {
        QFETCH(QString, type);
        QFETCH(QString, uuid);
        QFETCH(int, copies);
        LiveSettings &live = liveOf(type);
        const ClockTypeDescriptor &d = live.descriptor();
        ThemeRecord record = live.makeThemeModel();
        const QString preview = QStringLiteral("description_%1.png").arg(record.uuid());
        record.setImageDescription(preview);
        QFile file(applicationSupportPath() + QLatin1Char('/') + preview);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        for (int i = 0; i < copies; ++i)
            QVERIFY(store(record));
        // Counted after storing and before the attempt, so the check holds for any number of
        // colours and copies.
        const qint64 colours = count(m_db, QStringLiteral("ColorComponents"));

        const QString target = uuid.isEmpty() ? record.uuid() : uuid;
        // The refused delete must be reported as failure by the write, and the rows, their colours
        // and the preview file must all remain.
        QVERIFY(!ObjectDatabase::write(m_db, [&](QSqlDatabase &db) { return ThemeRecord::remove(d, db, target); }));

        QCOMPARE(count(m_db, QStringLiteral("ColorComponents")), colours);
        QCOMPARE(count(m_db, d.recordTable), qint64(copies));
        QVERIFY(file.exists());
    }

    void previewFileIsABareNameInTheDataFolder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("accepted");
        // A name is accepted if it starts with "description_", ends in ".png", has something in
        // between and contains no folder part. Each refused row breaks at least one of these.
        QTest::newRow("theme picture") << "description_6F1C2B9E-3D4A-4C1E-9B7F-2A5D8E0C4A01.png" << true;
        QTest::newRow("no preview") << "nil" << false;
        QTest::newRow("parent folder") << "description_../../x.png" << false;
        QTest::newRow("absolute") << "/home/description_x.png" << false;
        QTest::newRow("subfolder") << "sub/description_x.png" << false;
        QTest::newRow("no name part") << "description_.png" << false;
        QTest::newRow("other picture") << "wallpaper.png" << false;
        QTest::newRow("other kind") << "description_x.txt" << false;
    }
    void previewFileIsABareNameInTheDataFolder()
    {
        QFETCH(QString, stored);
        QFETCH(bool, accepted);
        // A refused name gives no path at all, which becomes an empty string here so that one
        // comparison serves both outcomes.
        const QString path = previewFilePath(stored).value_or(QString());
        QCOMPARE(path, accepted ? applicationSupportPath() + QLatin1Char('/') + stored : QString());
    }
};

TEMPELO_TEST_MAIN(TestThemeRecords)

} // namespace tst_ThemeRecords

#include "tst_ThemeRecords.moc"
